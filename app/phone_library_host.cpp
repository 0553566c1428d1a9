// Runs the phone build's libmain.so on the host as SDL's Android activity does: load the library,
// look up SDL_main, call it with the arguments. What it checks is the phone build itself: that the
// library links whole, exports its entry and plays.
//   phone_library_host LIBRARY [GAME ARGUMENTS...]

#include <dlfcn.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s LIBRARY [GAME ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_GLOBAL);
    if (!library) {
        std::fprintf(stderr, "phone_library_host: %s\n", dlerror());
        return 2;
    }
    using Entry = int (*)(int, char**);
    auto entry = reinterpret_cast<Entry>(dlsym(library, "SDL_main"));
    if (!entry) {
        std::fprintf(stderr, "phone_library_host: no SDL_main in %s\n", argv[1]);
        return 2;
    }
    // The game sees its own name first, as from any launcher.
    std::vector<char*> args(argv + 1, argv + argc);
    args.push_back(nullptr);
    return entry(argc - 1, args.data());
}
