#pragma once

#include <SDL.h>

// Textures whose sides are never powers of two. The software GL driver compiles its texture
// code apart for each kind of texture size (each side a power of two or not), 35-95 ms on the
// frame that first draws each kind; with one kind only, that happens once, in the first frame.
// A side that is a power of two gets one more column or row repeating the last, and the texture
// is drawn from its content alone, which samples exactly as before.

// The surface's texture, widened or heightened by one where `pad` and a side is a power of two;
// null when the renderer cannot make it.
SDL_Texture* CreateOddSidedTexture(SDL_Renderer* renderer, SDL_Surface* surface, bool pad);
// The part of the texture that holds the picture: the whole of it unless it was widened.
SDL_Rect TextureContent(SDL_Texture* texture);
// Whether the texture was widened or heightened.
bool TexturePadded(SDL_Texture* texture);
