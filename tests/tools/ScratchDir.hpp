#pragma once
// A fresh directory under the system's temporary folder, removed with its
// contents when the object goes.

#include <filesystem>
#include <string>

namespace testing_tools {

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    /// `relative` under the directory, as a string.
    [[nodiscard]] std::string operator/(const std::string& relative) const { return (m_path / relative).string(); }
    /// Writes `text` to `relative`, creating folders.
    void write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path m_path;
};

} // namespace testing_tools
