// icon_png: rasterises the game's SVG icon into the PNG sizes desktops without SVG support look for.
// Usage: icon_png IN.svg OUT.png SIZE

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: icon_png IN.svg OUT.png SIZE\n", stderr);
        return 2;
    }
    // atoi gives 0 for text that is no number, which the range test below then turns away.
    const int size = std::atoi(argv[3]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "icon_png: size %s is not between 16 and 1024\n", argv[3]);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* picture = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
    // The loader leaves the stream open, so it is closed here, ahead of the test for a failed
    // load, and both paths release it.
    if (in) SDL_RWclose(in);
    if (!picture) {
        std::fprintf(stderr, "icon_png: %s could not be read (%s)\n", argv[1], IMG_GetError());
        return 1;
    }
    // A picture that comes back 64 by 32 when 64 was asked for counts as not square and is never
    // written, since the save runs only once square holds.
    const bool square = picture->w == size && picture->h == size;
    const bool saved = square && IMG_SavePNG(picture, argv[2]) == 0;
    if (!square) std::fprintf(stderr, "icon_png: %s is not square\n", argv[1]);
    else if (!saved) std::fprintf(stderr, "icon_png: %s could not be written (%s)\n", argv[2], IMG_GetError());
    SDL_FreeSurface(picture);
    IMG_Quit();
    SDL_Quit();
    return saved ? 0 : 1;
}
