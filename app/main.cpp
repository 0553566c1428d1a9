// starhollow: the game. See README.md for the command line.
//
// On a phone this is SDL_main (SDL_main.h renames it), called by SDL once the app has started; the
// command line is then empty and the game starts as a player expects.

#include "app/command_line.hpp"
#include "app/game_loop.hpp"

#include <SDL_main.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "starhollow: %s\n\n%s", parsed.error.c_str(), app::usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::usage().c_str(), stdout);
        return 0;
    }
    return app::runGame(parsed.options);
}
