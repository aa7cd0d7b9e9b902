// The commands that make one new file: a blank map, a blank tileset, a diff of two levels, the WallTile sets
// of a level.
#include <CLI/CLI.hpp>
#include <memory>
#include <string>
#include <vector>

#include "cli/commandcontext.h"
#include "cli/commands.h"
#include "convert/blankmap.h"
#include "convert/blanktileset.h"
#include "convert/makediff.h"
#include "util/batch.h"
#include "util/filenameext.h"
#include "walltiles/model/levelwalltiles.h"

namespace vetra::cli {
namespace {

// A command that writes one named file with the engine, then says what its button's message box says.
void AddBlankFileCommand(CLI::App& app, CommandContext& context, const char* name, const char* description,
                         FileResult (*make)(Progress&, const std::string&), const char* completion) {
    auto* command = app.add_subcommand(name, description);
    // Held in a shared_ptr so the string outlives this function: CLI11 parses into it and the
    // callback reads it through its own copy of the pointer.
    auto out = std::make_shared<std::string>();
    command->add_option("OUT", *out, "The bitmap to create; an existing file is replaced")->required();
    // context is captured by reference, so it must outlive parsing; main keeps it alive until
    // parse returns.
    command->callback([&context, out, make, completion] {
        FileResult result = make(context.host, *out);
        // The completion message is shown only on success, but Finish receives the result either
        // way.
        if (result.Done()) context.host.MessageBox(completion);
        context.Finish(result);
    });
}

// The desktop program's dialogs only offer .lvl files; here a wrong name is a usage error.
bool IsLevelName(CommandContext& context, const std::string& path) {
    // On a wrong extension it reports a usage error built from WrongExtension's text and returns
    // false. The caller then returns without touching any file.
    if (filenameext::HasExtension(path, ".lvl")) return true;
    context.UsageError(WrongExtension(path, ".lvl").text);
    return false;
}

struct DiffArguments {
    std::string unaltered;
    std::vector<std::string> edited;
};

void AddDiff(CLI::App& app, CommandContext& context) {
    auto arguments = std::make_shared<DiffArguments>();
    CLI::App* command = app.add_subcommand(
        "diff", "Write the tiles an edited level adds or changes to a new file beside the unaltered one (Make Diff)");
    command->add_option("unaltered", arguments->unaltered, "The original, unaltered level")->required();
    command->add_option("edited", arguments->edited,
                        "The hand-edited, modified level; of several, each gives a diff of its own")
        ->required();
    command->callback([&context, arguments] {
        // Every name is checked before any diff starts, so one bad edited name stops them all.
        if (!IsLevelName(context, arguments->unaltered)) return;
        for (const std::string& edited : arguments->edited)
            if (!IsLevelName(context, edited)) return;
        // Several edited levels run as one batch through RunOperation. A single one goes straight
        // to DiffLevels, which writes its own summary and closing message.
        if (arguments->edited.size() > 1)
            return context.RunOperation(arguments->edited, convert::DiffOperation(arguments->unaltered));
        FileResult result = convert::DiffLevels(context.host, arguments->unaltered, arguments->edited.front());
        // Only a failure is passed on to context here, since DiffLevels has already reported the
        // outcome.
        if (!result.Done()) context.Failed();
    });
}

struct WallTilesArguments {
    std::string level;
    std::string out;
};

void AddWallTiles(CLI::App& app, CommandContext& context) {
    auto arguments = std::make_shared<WallTilesArguments>();
    CLI::App* command = app.add_subcommand(
        "walltiles",
        "Write the WallTile sets kept in a level (its DCWT chunks) to a WallTile definition file (.wtd)");
    command->add_option("LEVEL", arguments->level, "The level whose WallTile sets to take")->required();
    command->add_option("--out", arguments->out,
                        "The .wtd file to write (default: LEVEL.wtd beside the level); when it is taken, the "
                        "first free numbered name");
    command->callback([&context, arguments] {
        if (!IsLevelName(context, arguments->level)) return;
        std::string out = arguments->out;
        // Without --out, the name comes from the level by splitting off its extension and
        // appending ".wtd", so "maps/arena.lvl" gives "maps/arena.wtd".
        if (out.empty()) {
            out = arguments->level;
            filenameext::SplitExtension(out);
            out += ".wtd";
        }
        context.Finish(levelwalltiles::WriteWtd(arguments->level, out));
    });
}

}  // namespace

// Registers the blank-map and blank-tileset commands, then diff and walltiles; each callback keeps
// a reference to context.
void AddFileCommands(CLI::App& app, CommandContext& context) {
    AddBlankFileCommand(app, context, "new-map", "Create a blank map bitmap (New Map)", convert::MakeBlankMap,
                        "Blank map bitmap created.");
    AddBlankFileCommand(app, context, "new-tiles", "Create a blank tileset bitmap (New Tiles)",
                        convert::MakeBlankTileset, "Blank tileset created.");
    AddDiff(app, context);
    AddWallTiles(app, context);
}

}  // namespace vetra::cli
