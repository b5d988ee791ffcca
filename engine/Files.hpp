#pragma once
// File utilities: the writable directory (saves) and the read-only resource
// root (the asset package).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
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
    /// True when a name found inside an asset file (an atlas's picture, a tile
    /// map's tileset image) stays under the folder it is relative to: not
    /// empty, not absolute, no ".." part, no NUL.
    [[nodiscard]] static bool isContainedName(std::string_view name);
    /// True when the asset (or absolute path) is a readable regular file.
    [[nodiscard]] static bool exists(const std::string& name);
    /// Largest file readAll() and readFile() return.
    static constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;
    /// The whole asset, or nothing when it is missing, not a regular file (a
    /// folder), larger than kMaxFileBytes or unreadable. Never throws: the
    /// caller logs and uses its placeholder.
    [[nodiscard]] static std::optional<std::vector<unsigned char>> readAll(const std::string& name);
    /// The same for a path as given (relative to the working directory).
    [[nodiscard]] static std::optional<std::vector<unsigned char>> readFile(const std::string& path);
};

} // namespace engine
