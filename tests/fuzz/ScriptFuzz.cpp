// Any text as a host script: parsed or refused with a message, never a
// crash, and never more steps than its lines can hold.

#include "FuzzSupport.hpp"

#include "InputScript.hpp"

#include <algorithm>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const InputScript::Parsed parsed = InputScript::parse(text, "fuzz.txt");
    if (!parsed.ok()) {
        if (parsed.error.rfind("fuzz.txt:", 0) != 0) {
            __builtin_trap(); // every refusal names the file (and its line)
        }
        return 0;
    }
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (parsed.script.size() > 2 * lines) {
        __builtin_trap(); // at most two stored events a line, whatever the drags' lengths
    }
    // Expanding every drag of a long script is what the cursor avoids; walk
    // only scripts whose steps are few.
    if (parsed.script.lastFrame() <= 100000) {
        std::int64_t last = 0;
        for (const ScriptStep& s : parsed.script.steps()) {
            if (s.frame < last) {
                __builtin_trap(); // steps come in frame order
            }
            last = s.frame;
        }
    }
    return 0;
}
