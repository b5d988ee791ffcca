/*
 * Owns a uniquely named temporary directory for the lifetime of one object; the constructor
 * creates it and the destructor deletes it.
 */
#include "tools/ScratchDir.hpp"

#include <fstream>
#include <random>
#include <stdexcept>

namespace testing_tools {

namespace fs = std::filesystem;

ScratchDir::ScratchDir()
{
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path p = fs::temp_directory_path() / ("dunmare-test-" + std::to_string(rd()));
        // False means the name already exists, so another is drawn; other failures throw.
        if (fs::create_directory(p)) {
            m_path = p;
            return;
        }
    }
    throw std::runtime_error("cannot create a scratch directory");
}

ScratchDir::~ScratchDir()
{
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

void ScratchDir::write(const std::string& relative, const std::string& text) const
{
    const fs::path p = m_path / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

} // namespace testing_tools
