// Any argument list (NUL-separated) to the host: parsed or refused with a
// message, never a crash.

#include "FuzzSupport.hpp"

#include "HostOptions.hpp"
#include "WindowArgs.hpp"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args; // as main() hands them over: without the program's name
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    args.push_back(current);
    static_cast<void>(HostOptions::request(args));
    const WindowArgs window = WindowArgs::extract(args);
    static_cast<void>(window);
    const HostOptions::Parsed parsed = HostOptions::parse(args, "/nonexistent-dunmare-resources");
    static_cast<void>(parsed);
    return 0;
}
