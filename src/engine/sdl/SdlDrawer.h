#pragma once

#include "engine/DrawList.h"
#include "engine/HeapTrimmer.h"
#include "engine/LruCache.h"
#include "engine/RasterCache.h"
#include "engine/sdl/RasterWorker.h"
#include "engine/sdl/SdlBakedTextures.h"
#include "engine/sdl/SdlFonts.h"

#include <SDL.h>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// Draws a draw list with an SDL_Renderer: meshes through SDL_RenderGeometry, sprites loaded by
// SDL2_image (SVG rasterised at the drawn size) and text through SDL2_ttf. Sprite and text
// textures live in caches bounded by bytes (past what the frame being drawn uses), least
// recently drawn out first; with a cache folder, SVG rasters are also kept on disk between runs.
// What a later opaque rectangle paints over is not drawn, and on the software renderer pictures
// drawn the same way frame after frame are blended from baked copies.
class SdlDrawer {
public:
    SdlDrawer(SDL_Renderer* renderer, SdlFonts& fonts, std::filesystem::path rasterFolder = {});
    // With a disk cache (may be null) and a worker on it made before the renderer, which may
    // already be making this drawer's first pictures.
    SdlDrawer(SDL_Renderer* renderer, SdlFonts& fonts, std::unique_ptr<RasterCache> disk,
              std::unique_ptr<RasterWorker> worker);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    void Draw(const DrawList& list, Colour clear);
    // Writes what the renderer holds now; false with a log line on failure.
    bool SavePng(const std::string& path);

    // Bytes of texture the caches hold (for tests and the memory bound).
    std::size_t SpriteBytes() const { return sprites.Bytes(); }
    std::size_t TextBytes() const { return texts.Bytes(); }
    // SVG rasters made since construction (the rest came from memory or disk).
    int Rasterised() const { return worker->Rasterised(); }
    // Blocks until the worker has made every raster asked of it; for tests.
    void FinishPrepared() { worker->WaitIdle(); }
    // Has the picture at `path` made ahead, off this thread, for a draw at w x h: held in
    // memory when `soon`, else stored in the disk cache only.
    void Prepare(const std::string& path, int w, int h, bool soon = false);
    // The cache key of a picture drawn at w x h pixels: SVG sizes are rounded up a little.
    static std::tuple<std::string, int, int> SpriteKey(const std::string& path, int w, int h);
    // Asks `worker` for every SVG picture of `list` not drawn before: a first frame's, made
    // while the renderer is still being created.
    static void AskForFrame(RasterWorker& worker, const DrawList& list);
    // Asks `worker` for the picture at `path` made ahead: held in memory when `soon`, else
    // stored in the disk cache only; for a renderer whose drawer is not made yet.
    static void PrepareOn(RasterWorker& worker, const std::string& path, int w, int h, bool soon);
    // Scaled and tinted copies made since construction, and the bytes they hold.
    int Baked() const { return bakes.Made(); }
    // Heap trims made since construction, one per HeapTrimmer::DEFAULT_EVERY_BYTES of
    // textures the caches let go.
    int HeapTrims() const { return trimmer.Trims(); }
    std::size_t BakedBytes() const { return bakes.Bytes(); }

    // While a picture is made at a new size on the worker (each frame of a scale tween asks
    // for one), it is drawn from the size made last instead of waiting. Off by default, so that
    // every frame of a screenshot is exact; the window turns it on.
    bool standIns = false;
    // Whether the last frame drew a stand-in: drawn again, it shows the exact size once made.
    bool Refining() const { return refining; }

    // Beyond what the frame being drawn uses: two full-screen pictures (3 MB each) and the small
    // ones. Half of this made the map rasterise its city panels again on every visit (37 ms
    // frames); the disk cache brings a dropped picture back, and the next level's is made ahead.
    static constexpr std::size_t SPRITE_BUDGET = 8u << 20;
    static constexpr std::size_t TEXT_BUDGET = 2u << 20;

private:
    struct TextEntry {
        SDL_Texture* texture;
        int w, h;
    };

    // Destroys a texture a cache let go, counting its bytes towards the next heap trim.
    void Destroy(SDL_Texture* texture);
    SDL_Texture* Sprite(const std::string& path, int w, int h);
    void AskMissing(const DrawList& list);
    // Asks for every SVG picture of `list` whose key `wanted` accepts, for this frame.
    template <typename Wanted>
    static void AskFramePictures(RasterWorker& worker, const DrawList& list, Wanted wanted);
    SDL_Texture* LoadSvg(const std::string& path, int w, int h);
    SDL_Texture* Upload(const RasterCache::Raster& raster);
    SDL_Texture* StandIn(const std::tuple<std::string, int, int>& key);
    SDL_Texture* TextTexture(const std::string& text, int pixels, bool fallback, int& w, int& h);
    void DrawMesh(const DrawCommand& cmd, bool covered);
    bool DrawUprightQuad(const DrawCommand& cmd, SDL_Texture* texture, const std::string& name);
    // Copies texture to dst tinted by colour, from a baked copy when there is one.
    void Copy(SDL_Texture* texture, const std::string& name, SDL_Color colour,
              const SDL_FRect& dst);
    void DrawText(const DrawCommand& cmd);
    void ApplyClip();

    SDL_Renderer* renderer;
    SdlFonts* fonts;
    HeapTrimmer trimmer; // before the caches, whose textures it counts as they go
    std::unique_ptr<RasterCache> disk;
    std::unique_ptr<RasterWorker> worker; // after the disk cache it uses, so gone before it
    LruCache<std::tuple<std::string, int, int>, SDL_Texture*> sprites;
    LruCache<std::tuple<std::string, int, bool>, TextEntry> texts;
    SdlBakedTextures bakes;
    std::set<std::string> reported;
    std::map<std::string, std::tuple<std::string, int, int>> lastMade; // by file, for StandIn
    bool refining = false;
    std::vector<SDL_Rect> clips;
    bool padSides = false; // on GL renderers: see TextureSides.h
};
