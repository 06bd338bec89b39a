#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The arguments of a command: positional ones and "--name value" options.
struct CliArgs {
    std::vector<std::string> positional;
    std::map<std::string, std::string, std::less<>> options;

    std::optional<std::string> Option(std::string_view name) const;
};

// Nothing (after saying why on stderr) for an option the command does not
// know, one without a value, or a count of positional arguments other than
// `positionalCount`.
std::optional<CliArgs> ParseCliArgs(const std::vector<std::string>& args, size_t positionalCount,
                                    std::initializer_list<std::string_view> knownOptions);

// One run of a command, set up like the program starts: the settings
// defaults and the data files of the work directory, the console as the
// user (questions answered No, the album password taken from --password).
// Without --workdir the work directory is a fresh temporary one holding
// the shipped data files, removed when the session ends.
class CliSession {
public:
    explicit CliSession(const CliArgs& args);
    ~CliSession();
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    // False when the work directory or its data files are not usable (the
    // message has been shown).
    bool Ready() const { return ready; }

    // Loads the album file at `path`; false after the message that says why.
    bool OpenAlbum(const std::string& path);

    // False once the page store met a fatal error or the program was asked
    // to end.
    bool Healthy() const;

private:
    std::string temporaryDir; // empty with --workdir
    bool ready = false;
};
