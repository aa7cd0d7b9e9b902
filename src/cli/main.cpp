/*
 * Entry point of vetra-cli. It takes the program arguments as strings, builds a CLI11 app that
 * needs exactly one subcommand, and registers every command group on one shared context. It then
 * parses the arguments, which also runs the chosen command, and returns the exit code that command
 * left in the context.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/commandcontext.h"
#include "cli/commands.h"
#include "cli/consolehost.h"
#include "util/platform.h"

int main(int argc, char** argv) {
    using namespace vetra::cli;
    vetra::platform::PrepareConsole();
    std::vector<std::string> arguments = vetra::platform::ProgramArguments(argc, argv);
    std::vector<char*> utf8Argv;
    // utf8Argv points into the strings of arguments, which must therefore stay alive and unresized
    // until parsing ends.
    for (std::string& argument : arguments) utf8Argv.push_back(argument.data());
    CLI::App app{"VETRA: map, tileset and server-settings tools for SubSpace, from the shell.", "vetra-cli"};
    app.set_version_flag("--version", VETRA_VERSION_TEXT);
    app.require_subcommand(1);
    // Global options are taken after the command as well as before it, as people type them; every command
    // added below inherits this.
    app.fallthrough();
    ConsoleHost host(stdout, stderr);
    CommandContext context{host};
    app.add_flag("--verbose,-v", context.verbose, "Print a \"(i/n) Processing file:\" line for each file");

    AddBatchCommands(app, context);
    AddFileCommands(app, context);
    AddInfoCommands(app, context);
    AddCheckCommand(app, context);
    AddRenderCommand(app, context);

    try {
        app.parse(static_cast<int>(utf8Argv.size()), utf8Argv.data());
    } catch (const CLI::ParseError& error) {
        // app.exit prints help, the version or the error, and returns 0 for --help and --version,
        // so only real parse errors give the usage code.
        int code = app.exit(error);
        return code == 0 ? kExitSuccess : kExitUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vetra: %s\n", error.what());
        return kExitFailure;
    }
    return context.exitCode;
}
