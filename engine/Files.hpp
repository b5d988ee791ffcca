#pragma once
// File utilities: the writable directory (saves) and the read-only resource
// root (the asset package).

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Files {
public:
    /// The writable directory, created if needed; always ends with '/'.
    /// Default: $XDG_DATA_HOME/<app>/ or $HOME/.local/share/<app>/.
    [[nodiscard]] static std::string writablePath();
    /// Replaces the writable directory (tests, the host's --save-dir).
    static void setWritablePath(const std::string& dir);
    /// Names the per-user default directory; set before the first writablePath().
    static void setApplicationName(const std::string& name);

    /// Root under which asset names resolve, exactly as given (case-sensitive).
    static void setResourceRoot(const std::string& dir);
    [[nodiscard]] static const std::string& resourceRoot();

    /// An asset name under the resource root; absolute paths pass unchanged.
    [[nodiscard]] static std::string fullPath(const std::string& name);
    /// True when the asset (or absolute path) is a readable regular file.
    [[nodiscard]] static bool exists(const std::string& name);
    /// The whole file, or nothing when it cannot be read.
    [[nodiscard]] static std::optional<std::vector<unsigned char>> readAll(const std::string& name);
};

} // namespace engine
