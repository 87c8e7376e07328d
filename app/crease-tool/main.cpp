// crease-tool: support commands for the game's data, one per first argument.
#include "app/crease-tool/BalanceCommand.h"
#include "app/crease-tool/FormatCommand.h"
#include "app/crease-tool/IconCommand.h"
#include "app/crease-tool/RecordsCommand.h"
#include "app/crease-tool/SaveCommand.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int BAD_ARGUMENTS = 2;

// The stream is the caller's choice: help that was asked for goes to standard output, and usage
// after a mistake goes to standard error.
void PrintUsage(std::ostream& out) {
    out << "usage: crease-tool --help | --version\n"
        << "       crease-tool format AMOUNT [SIZE]\n"
        << "       crease-tool save dump|check FILE\n"
        << "       crease-tool icon FILE [SIZE]\n"
        << "       crease-tool records FILE [--csv]\n"
        << "       crease-tool balance FILE --png OUT\n";
}

// Returns the exit code, so main can print and leave in one statement.
int Usage() {
    PrintUsage(std::cerr);
    return BAD_ARGUMENTS;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage();
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h") {
        PrintUsage(std::cout);
        return 0;
    }
    if (command == "--version" || command == "-V") {
        std::cout << "crease-tool " << CREASE_VERSION << "\n";
        return 0;
    }
    // Drops the program and the command name, so each command sees only its own arguments. argc is
    // at least 2 here, so the range is valid and may be empty.
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "format") {
        return RunFormatCommand(args);
    }
    if (command == "save") {
        return RunSaveCommand(args);
    }
    if (command == "balance") {
        return RunBalanceCommand(args);
    }
    if (command == "icon") {
        return RunIconCommand(args);
    }
    if (command == "records") {
        return RunRecordsCommand(args, std::cout, std::cerr);
    }
    // Reached only when no command above matched, since each of them returns. The name is printed
    // before the usage, and the exit code is 2.
    std::cerr << "crease-tool: unknown command \"" << command << "\"\n";
    return Usage();
}
