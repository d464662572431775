#include "utilities/CommandLine.h"

#include <cstdio>
#include <getopt.h>
#include <utility>

CommandLine::CommandLine(std::string program, std::string usage)
    : m_program(std::move(program)), m_usage(std::move(usage)) {}

int CommandLine::printUsage() const {
    std::fputs(m_usage.c_str(), stdout);
    return kAnswered;
}

int CommandLine::printVersion() const {
    std::printf("%s %s\n", m_program.c_str(), version());
    return kAnswered;
}

int CommandLine::refuse(const std::string& reason) const {
    std::fprintf(stderr, "%s: %s (%s --help lists the options)\n", m_program.c_str(), reason.c_str(),
                 m_program.c_str());
    return kRefused;
}

int CommandLine::refuseOption(int code, char** argv) const {
    // A short option is named by optopt; a long one is the argument getopt_long has just passed.
    const std::string option = optopt ? std::string("-") + char(optopt) : std::string(argv[optind - 1]);
    if (code == ':') return refuse("option " + std::string(argv[optind - 1]) + " needs a value");
    return refuse("unknown option " + option);
}

int CommandLine::answerCommon(int code, char** argv) const {
    if (code == 'h') return printUsage();
    if (code == kVersionOption) return printVersion();
    return refuseOption(code, argv);
}

std::optional<int> CommandLine::refuseOperands(int argc, char** argv) const {
    if (optind < argc) return refuse(std::string("unexpected argument ") + argv[optind]);
    return std::nullopt;
}

const char* CommandLine::version() { return CLIENT_VERSION; }
