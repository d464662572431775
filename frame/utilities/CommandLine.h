#pragma once

#include <optional>
#include <string>

// What every program of the project answers on its command line, as a user of a Linux program
// expects: --help prints the usage on standard output and --version the program's name and the
// project's version, both ending the program with status 0; a refused argument is told in one line
// on standard error and ends it with status 2.
class CommandLine {
public:
    static const int kAnswered = 0;
    static const int kRefused = 2;
    // What getopt_long returns for --version in a program's option table (--help returns 'h'); the
    // programs number their own long options from 1000.
    static const int kVersionOption = 999;

    CommandLine(std::string program, std::string usage);

    const std::string& program() const { return m_program; }
    // Each prints and returns the exit status the program ends with.
    int printUsage() const;
    int printVersion() const;
    int refuse(const std::string& reason) const;
    // Refuses what getopt_long (called with a leading ':' in its short options) has just returned
    // '?' or ':' for: an unknown option, or an option without its value.
    int refuseOption(int code, char** argv) const;
    // Answers what every program answers alike for what getopt_long returned: --help, --version, or
    // a refused option.
    int answerCommon(int code, char** argv) const;
    // Refuses the first argument left after the options; none when every argument was an option.
    std::optional<int> refuseOperands(int argc, char** argv) const;

    // The project's version ("0.1").
    static const char* version();

private:
    std::string m_program;
    std::string m_usage;
};
