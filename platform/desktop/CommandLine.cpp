/*
 * Parses a command line against the option table, then hands the remaining words to the program
 * and turns the outcome into an exit status. Options take effect through their callbacks during
 * parsing, so all of them have been applied before the program starts.
 */
#include "platform/desktop/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

CommandLine::CommandLine(std::string name, std::string synopsis, std::vector<Option> options)
    : _name(std::move(name)), _synopsis(std::move(synopsis)), _options(std::move(options)) {}

int CommandLine::Run(int argc, char** argv, const Program& program) const {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Checked ahead of parsing, so that help works even beside arguments that would be rejected.
    if (std::ranges::count(arguments, "--help") > 0) {
        fmt::print("{}", Usage());
        return EXIT_SUCCESS;
    }
    try {
        // Parsing stays inside the try so that errors from option callbacks are reported like the
        // program's own.
        return program(Parse(arguments));
    } catch (const Error& error) {
        // This handler must come before the one for std::exception, from which Error derives.
        fmt::print(stderr, "{}: {}\n{}", _name, error.what(), Usage());
        return kUsageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", _name, error.what());
        return EXIT_FAILURE;
    }
}

std::vector<std::string> CommandLine::Parse(const std::vector<std::string>& arguments) const {
    std::vector<std::string> words;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (!argument->starts_with('-')) {
            words.push_back(*argument);
            continue;
        }
        const auto option = std::ranges::find(_options, *argument, &Option::name);
        if (option == _options.end()) throw Error("unknown option " + *argument);
        const bool isSwitch = option->value.empty();
        // Steps on to the value, which is taken as it stands even if it starts with a dash.
        if (!isSwitch && ++argument == arguments.end()) throw Error(option->name + " needs " + option->value);
        option->apply(isSwitch ? "" : *argument);
    }
    return words;
}

std::string CommandLine::Usage() const {
    std::string usage = fmt::format("usage: {} {}\n", _name, _synopsis);
    for (const Option& option : _options) {
        usage += fmt::format("  {:<26}{}\n", option.name + " " + option.value, option.help);
    }
    return usage;
}
