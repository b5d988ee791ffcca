#pragma once
// The desktop host's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// How the stand-in Java side answers an in-app purchase.
enum class PurchaseAnswer { Success, Fail, Never };

struct HostOptions {
    int language = 0;                       //!< --lang: 0 Korean, 1 Japanese, 2 English
    int startFlag = 0;                      //!< --start-flag: second value of the Java side's init call
    PurchaseAnswer purchase = PurchaseAnswer::Success; //!< --purchase
    bool headless = false;                  //!< --headless
    std::optional<std::int64_t> frames;     //!< --frames: stop after this many frames
    std::optional<std::string> saveDir;     //!< --save-dir; else the per-user data directory
    std::optional<std::uint32_t> seed;      //!< --seed; else a fresh one, logged for replay
    std::optional<std::string> scriptFile;  //!< --script
    std::vector<std::int64_t> dumpAt;       //!< --dump-at, sorted, without repeats
    std::string resources;                  //!< --resources; else the generated package
    bool hasWindow = false;                 //!< --has-window: answer by exit status only
    bool demo = false;                      //!< --demo: the host's engine demo instead of the game
    bool dumpWaves = false;                 //!< --dump-waves: print the fixed wave tables as CSV

    /// What a command line asks before anything is checked: --help anywhere
    /// among the options wins over every other argument, good or bad, and
    /// --version over the rest.
    enum class Request { Run, Help, Version };
    [[nodiscard]] static Request request(const std::vector<std::string>& args);

    struct Parsed;
    /// Reads the arguments after the program name. The message of a bad
    /// argument names it; the caller prints it and exits with status 2.
    [[nodiscard]] static Parsed parse(const std::vector<std::string>& args, const std::string& defaultResources);

    /// The --help text: options and the script grammar.
    [[nodiscard]] static const std::string& helpText();
};

struct HostOptions::Parsed {
    HostOptions options;
    std::string error; //!< empty when the command line is good
    [[nodiscard]] bool ok() const { return error.empty(); }
};
