#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

/// A program's options as a table, which gives both the parser and the usage text.
class CommandLine {
public:
    /// Thrown by a program, or one of its options, for arguments it cannot use.
    struct Error : std::runtime_error {
        using runtime_error::runtime_error;
    };

    struct Option {
        std::string name;
        /// What the usage calls its value; empty for a switch.
        std::string value;
        std::string help;
        std::function<void(const std::string& value)> apply;
    };

    /// Gets the arguments that are not options and returns the exit status.
    using Program = std::function<int(const std::vector<std::string>& words)>;

    static constexpr int kUsageStatus = 2;

    CommandLine(std::string name, std::string synopsis, std::vector<Option> options);

    /// Applies the options and runs the program. Bad arguments print the usage; any other failure prints one line.
    int Run(int argc, char** argv, const Program& program) const;

private:
    std::vector<std::string> Parse(const std::vector<std::string>& arguments) const;
    std::string Usage() const;

    std::string _name;
    std::string _synopsis;
    std::vector<Option> _options;
};
