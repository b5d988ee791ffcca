#pragma once
// Every command-line option of the host in one table: the parsers look names
// up in it (which take a value, which belong to the window) and --help is
// written from it.

#include <span>
#include <string>
#include <string_view>

struct HostOption {
    const char* name;      //!< "--lang"
    const char* value;     //!< what the value looks like ("0|1|2"); null for a flag
    bool window;           //!< a window option (WindowArgs), else a common one (HostOptions)
    const char* help;      //!< help text; '\n' starts a continuation line
    const char* alias = nullptr; //!< another spelling ("-h")
};

class HostOptionTable {
public:
    HostOptionTable() = delete;

    [[nodiscard]] static std::span<const HostOption> all();
    /// The option of a name or alias (without any "=value"), or null.
    [[nodiscard]] static const HostOption* find(std::string_view name);
    /// The help lines of the common (window = false) or the window options.
    [[nodiscard]] static std::string help(bool window);
    /// Whether an argument can be an option's value: one that starts with
    /// "--" is the next option, so the value is missing.
    [[nodiscard]] static bool isValue(std::string_view arg) { return !arg.starts_with("--"); }
    /// The argument after which none is an option.
    static constexpr std::string_view kEndOfOptions = "--";
};
