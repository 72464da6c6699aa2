/*
 * Turns a draw list into SDL calls, keeping the textures it makes for later frames. Draw starts a
 * new round in the caches, finds which commands are covered, asks the worker for missing SVG
 * pictures, and then runs the commands in list order under a stack of clip rectangles. Pictures
 * and text end in the same tinted copy where they are upright rectangles; other meshes go out as
 * triangles. Cache entries are found by quantised keys, which the worker shares, so a raster asked
 * for early is the one the draw later takes.
 */
#include "engine/sdl/SdlDrawer.h"

#include "engine/DebugLog.h"
#include "engine/DrawCover.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/TextureSides.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

// Sprites are rasterised at sizes rounded up to about an eighth of an octave, so a scale tween
// reuses a handful of rasters instead of making one per frame.
int Quantise(int size) {
    if (size <= 16) {
        return std::max(size, 1);
    }
    // The step is an eighth of the power of two at or below the size: 100 lies above 64, so the
    // step is 8 and the result 104; 1000 lies above 512, so the step is 64 and the result 1024.
    // Sizes up to 16 are kept as they are, with 1 as the least.
    int step = 1 << std::max(0, static_cast<int>(std::log2(size)) - 3);
    return (size + step - 1) / step * step;
}

// Each entry also costs its texture's bookkeeping in SDL and the driver, and the driver pads
// small textures: without this share, thousands of tiny texts (every size of a scale tween)
// would fit the budget and still take megabytes. A failed load counts the same, so a missing
// picture is not retried every frame.
constexpr int ENTRY_BYTES = 4096;

// The cost a cache entry is charged: a 100 x 50 texture counts 20000 + 4096 = 24096 bytes, a null
// one 4096. Destroy reports the same figure to the heap trimmer.
std::size_t TextureBytes(SDL_Texture* texture) {
    int w = 0, h = 0;
    if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    }
    return static_cast<std::size_t>(w * h * 4 + ENTRY_BYTES);
}

// Clamped before the cast, so a colour outside 0 to 1 saturates instead of wrapping; 0.5 gives
// 127.5, which rounds to 128.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

} // namespace

template <typename Wanted>
void SdlDrawer::AskFramePictures(RasterWorker& worker, const DrawList& list, Wanted wanted) {
    for (const DrawCommand& cmd : list) {
        if (cmd.kind != DrawKind::Mesh || !cmd.spritePath.ends_with(".svg")) {
            continue;
        }
        // The key has to be the quantised one that Sprite looks up later, or LoadSvg would not
        // find the raster and would make it again. A picture that occurs twice in the list may be
        // asked for twice, since Ask ignores a key already queued.
        auto key = SpriteKey(cmd.spritePath, cmd.pixelWidth, cmd.pixelHeight);
        if (wanted(key)) {
            worker.Ask(key, RasterWorker::Use::ThisFrame);
        }
    }
}

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, SdlFonts& fonts, std::filesystem::path rasterFolder)
    : SdlDrawer(renderer, fonts,
                rasterFolder.empty() ? nullptr
                                     : std::make_unique<RasterCache>(std::move(rasterFolder)),
                nullptr) {}

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, SdlFonts& fonts, std::unique_ptr<RasterCache> disk,
                     std::unique_ptr<RasterWorker> worker)
    : renderer(renderer), fonts(&fonts), disk(std::move(disk)), worker(std::move(worker)),
      sprites(SPRITE_BUDGET,
              [this](SDL_Texture*& t) {
                  if (t) {
                      Destroy(t);
                  }
              }),
      texts(TEXT_BUDGET, [this](TextEntry& e) { Destroy(e.texture); }), bakes(renderer) {
    // The parameter of the same name has been moved from by now, so the member must be named
    // through this.
    if (!this->worker) {
        this->worker = std::make_unique<RasterWorker>(this->disk.get());
    }
    // If the query fails, padSides stays false.
    SDL_RendererInfo info{};
    padSides =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

std::tuple<std::string, int, int> SdlDrawer::SpriteKey(const std::string& path, int w, int h) {
    bool svg = path.ends_with(".svg");
    // Other pictures are loaded at their own size whatever size they are drawn at, so 0 x 0 gives
    // each file a single entry.
    return std::make_tuple(path, svg ? Quantise(w) : 0, svg ? Quantise(h) : 0);
}

void SdlDrawer::AskMissing(const DrawList& list) {
    // Pictures this frame draws for the first time are made side by side: the worker's threads
    // take them while this thread makes the rest. A new size of a picture drawn before shows
    // the old one meanwhile instead (StandIn).
    AskFramePictures(*worker, list, [this](const auto& key) {
        // Find answers with a pointer to the entry, so a failed load, kept as a null texture,
        // counts as present and is not asked for again.
        return !sprites.Find(key) && !(standIns && lastMade.contains(std::get<0>(key)));
    });
}

void SdlDrawer::AskForFrame(RasterWorker& worker, const DrawList& list) {
    // Works without a drawer, so there is no cache to consult and every SVG mesh is asked for.
    AskFramePictures(worker, list, [](const auto&) { return true; });
}

SdlDrawer::~SdlDrawer() = default;

void SdlDrawer::Destroy(SDL_Texture* texture) {
    // Measured first, because a destroyed texture can no longer be queried.
    std::size_t bytes = TextureBytes(texture);
    SDL_DestroyTexture(texture);
    trimmer.Released(bytes);
}

SDL_Texture* SdlDrawer::LoadSvg(const std::string& path, int w, int h) {
    RasterWorker::Key key{path, w, h};
    // Made ahead on the worker when it was asked for; else here and now.
    std::optional<RasterCache::Raster> raster = worker->Take(key);
    if (!raster) {
        raster = worker->MakeHere(key);
    }
    return raster ? Upload(*raster) : nullptr;
}

void SdlDrawer::Prepare(const std::string& path, int w, int h, bool soon) {
    // Skips what is cached already; PrepareOn has no cache to look in and leaves repeats to Ask.
    if (path.ends_with(".svg") && !sprites.Find(SpriteKey(path, w, h))) {
        PrepareOn(*worker, path, w, h, soon);
    }
}

void SdlDrawer::PrepareOn(RasterWorker& worker, const std::string& path, int w, int h, bool soon) {
    if (path.ends_with(".svg")) {
        worker.Ask(SpriteKey(path, w, h),
                   soon ? RasterWorker::Use::Ahead : RasterWorker::Use::DiskOnly);
    }
}

SDL_Texture* SdlDrawer::Upload(const RasterCache::Raster& raster) {
    // A full-screen picture is 3 MB: what it displaces goes before it is made, not after.
    sprites.MakeRoom(static_cast<std::size_t>(raster.width) * raster.height * 4 + ENTRY_BYTES);
    SDL_Texture* texture = nullptr;
    // The surface only borrows the raster's pixels, whose rows are packed at four bytes a pixel.
    // Freeing it leaves the pixels alone, but the raster must outlive it.
    if (SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(raster.pixels.data()), raster.width, raster.height, 32,
            raster.width * 4, raster.format)) {
        texture = CreateOddSidedTexture(renderer, view, padSides);
        SDL_FreeSurface(view);
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

// Finds something to show at once for a picture made before at another size. Null means there is
// nothing to stand in, and Sprite then makes the exact size, waiting if need be. A file with no
// entry in lastMade takes that path on its first draw.
SDL_Texture* SdlDrawer::StandIn(const std::tuple<std::string, int, int>& key) {
    const std::string& path = std::get<0>(key);
    auto last = lastMade.find(path);
    if (last == lastMade.end()) {
        return nullptr;
    }
    // Sizes the worker finished since: the newest is the nearest to what the tween shows now.
    if (auto done = worker->TakeNewest(path)) {
        if (SDL_Texture* texture = Upload(done->second)) {
            // Stored under the size the worker really made, which may differ from the one asked
            // for now.
            sprites.Insert(done->first, texture, TextureBytes(texture));
            last->second = done->first;
        }
    }
    // Looked up again, because the raster just uploaded may be the very size wanted.
    if (SDL_Texture** exact = sprites.Find(key)) {
        return *exact;
    }
    SDL_Texture** shown = sprites.Find(last->second);
    if (!shown || !*shown) {
        return nullptr;
    }
    // Asked on each frame that still lacks the size. During a tween this replaces a waiting
    // request for an older size, so the worker does not fall behind.
    worker->Ask(key);
    refining = true;
    return *shown;
}

SDL_Texture* SdlDrawer::Sprite(const std::string& path, int w, int h) {
    bool svg = path.ends_with(".svg");
    auto key = SpriteKey(path, w, h);
    // The cached pointer may be null for a picture that failed to load; it is returned as it is,
    // without another attempt.
    if (SDL_Texture** cached = sprites.Find(key)) {
        return *cached;
    }
    if (svg && standIns) {
        if (SDL_Texture* texture = StandIn(key)) {
            return texture;
        }
    }
    SDL_Texture* texture = nullptr;
    if (svg) {
        texture = LoadSvg(path, std::get<1>(key), std::get<2>(key));
    } else if (SDL_Surface* surface = IMG_Load(path.c_str())) {
        sprites.MakeRoom(static_cast<std::size_t>(surface->w) * surface->h * 4 + ENTRY_BYTES);
        texture = CreateOddSidedTexture(renderer, surface, padSides);
        SDL_FreeSurface(surface);
    }
    // The set keeps the log to one line for each path, even when several sizes of it fail.
    if (!texture && reported.insert(path).second) {
        DebugLog("sprite " + path + ": cannot load: " + IMG_GetError());
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (svg) {
            // Only successful SVG loads are noted, so StandIn starts from a size that did have a
            // texture.
            lastMade[path] = key;
        }
    }
    return sprites.Insert(key, texture, TextureBytes(texture));
}

void SdlDrawer::Copy(SDL_Texture* texture, const std::string& name, SDL_Color colour,
                     const SDL_FRect& dst) {
    // The software renderer draws at the truncated corner and size; a bake of that size blends
    // without scaling.
    int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    SDL_Rect content = TextureContent(texture);
    int tw = content.w, th = content.h;
    // Null copies the whole texture; a widened one must be limited to its content, or the padding
    // would show.
    const SDL_Rect* source = TexturePadded(texture) ? &content : nullptr;
    // Already the right size and untinted, so a baked copy would gain nothing and only take up
    // budget.
    bool plain = tw == w && th == h && colour.r == 255 && colour.g == 255 && colour.b == 255 &&
                 colour.a == 255;
    // Packs the tint into one number for the key, red highest: opaque red becomes 0xFF0000FF.
    Uint32 rgba = static_cast<Uint32>(colour.r) << 24 | static_cast<Uint32>(colour.g) << 16 |
                  static_cast<Uint32>(colour.b) << 8 | colour.a;
    if (SDL_Texture* baked =
            plain ? nullptr : bakes.Find({name, tw, th, w, h, rgba}, texture, colour)) {
        // The tint is in the baked pixels already, so no colour or alpha is set here.
        SDL_RenderCopyF(renderer, baked, nullptr, &dst);
        return;
    }
    // The texture is shared by draws in different colours, so both values are set before every
    // direct copy; a leftover tint would carry over otherwise.
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    SDL_RenderCopyF(renderer, texture, source, &dst);
}

// An unrotated, unflipped rectangle in one colour with the whole sprite on it: the software
// renderer blits these far faster than it rasterises triangles.
bool SdlDrawer::DrawUprightQuad(const DrawCommand& cmd, SDL_Texture* texture,
                                const std::string& name) {
    const auto& v = cmd.vertices;
    // Expects corners in the order bottom left, bottom right, top right, top left, with y growing
    // downwards, split into the two triangles 0-1-2 and 0-2-3. Anything else goes back to DrawMesh
    // to be drawn as triangles.
    if (v.size() != 4 || cmd.indices != std::vector<int>{0, 1, 2, 0, 2, 3}) {
        return false;
    }
    // Allows a hundredth of a pixel for rounding in the layout's arithmetic.
    auto same = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    // The two strict comparisons turn away mirrored and empty rectangles, whose width or height
    // would not be positive below.
    bool upright =
        same(v[0].position.y, v[1].position.y) && same(v[1].position.x, v[2].position.x) &&
        same(v[2].position.y, v[3].position.y) && same(v[3].position.x, v[0].position.x) &&
        v[1].position.x > v[0].position.x && v[0].position.y > v[3].position.y;
    bool wholeSprite = v[0].uv == Vec2{0, 1} && v[1].uv == Vec2{1, 1} && v[2].uv == Vec2{1, 0} &&
                       v[3].uv == Vec2{0, 0};
    // A copy or fill takes a single colour, so a gradient across the corners has to stay with the
    // triangles.
    bool oneColour =
        v[0].colour == v[1].colour && v[0].colour == v[2].colour && v[0].colour == v[3].colour;
    if (!upright || !wholeSprite || !oneColour) {
        return false;
    }
    const Colour& c = v[0].colour;
    SDL_FRect dst{v[0].position.x, v[3].position.y, v[1].position.x - v[0].position.x,
                  v[0].position.y - v[3].position.y};
    SDL_Color colour{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    if (texture) {
        Copy(texture, name, colour, dst);
    } else if (colour.a == 255) {
        // Opaque, blending gives the fill colour itself: a plain fill is several times faster.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, 255);
        SDL_RenderFillRectF(renderer, &dst);
        // The other drawing code relies on the blend mode set once in the constructor, so it is
        // put back at once.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectF(renderer, &dst);
    }
    return true;
}

void SdlDrawer::DrawMesh(const DrawCommand& cmd, bool covered) {
    SDL_Texture* texture = nullptr;
    if (!cmd.spritePath.empty()) {
        // A covered picture is still looked up: it stays cached for when it shows again.
        texture = Sprite(cmd.spritePath, cmd.pixelWidth, cmd.pixelHeight);
    }
    if (covered || DrawUprightQuad(cmd, texture, cmd.spritePath)) {
        return;
    }
    // A widened texture is sampled over its content only.
    float su = 1, sv = 1;
    if (texture && TexturePadded(texture)) {
        int tw = 1, th = 1;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        SDL_Rect content = TextureContent(texture);
        // With content 99 wide in a texture 100 wide, su is 0.99, so a u of 1 lands on the
        // content's edge and not on the padding's.
        su = static_cast<float>(content.w) / static_cast<float>(tw);
        sv = static_cast<float>(content.h) / static_cast<float>(th);
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(cmd.vertices.size());
    for (const DrawVertex& v : cmd.vertices) {
        vertices.push_back(
            {{v.position.x, v.position.y},
             {Byte(v.colour.r), Byte(v.colour.g), Byte(v.colour.b), Byte(v.colour.a)},
             {v.uv.x * su, v.uv.y * sv}});
    }
    // Indices refer to the command's own vertices, which were copied in the same order.
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       cmd.indices.data(), static_cast<int>(cmd.indices.size()));
}

// Gives the texture of one piece of text, rendered on first use. The face is part of the key
// because the same string looks different in the fallback font. On failure it returns null and
// leaves w and h untouched.
SDL_Texture* SdlDrawer::TextTexture(const std::string& text, int pixels, bool fallback, int& w,
                                    int& h) {
    auto key = std::make_tuple(text, pixels, fallback);
    TextEntry* entry = texts.Find(key);
    if (!entry) {
        TTF_Font* font = fallback ? fonts->FallbackAtPixels(pixels) : fonts->AtPixels(pixels);
        SDL_Surface* surface =
            font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})
                 : nullptr;
        if (!surface) {
            // One mark serves all texts, so a broken font logs a single line instead of one for
            // each string and frame.
            if (reported.insert("text").second) {
                DebugLog(std::string("text: cannot render with ") + fonts->File() + ": " +
                         TTF_GetError());
            }
            return nullptr;
        }
        texts.MakeRoom(static_cast<std::size_t>(surface->w) * surface->h * 4 + ENTRY_BYTES);
        SDL_Texture* texture = CreateOddSidedTexture(renderer, surface, padSides);
        // Keeps the surface's size, which is the text's real size even when the texture is made
        // wider to pad it.
        TextEntry made{texture, surface->w, surface->h};
        SDL_FreeSurface(surface);
        // Not cached, unlike a failed sprite, so the next draw tries again.
        if (!texture) {
            return nullptr;
        }
        entry = &texts.Insert(key, made, TextureBytes(texture));
    }
    w = entry->w;
    h = entry->h;
    return entry->texture;
}

void SdlDrawer::DrawText(const DrawCommand& cmd) {
    int pixels = static_cast<int>(std::lround(cmd.fontPixels));
    int lineHeight = fonts->LineSkip(pixels);
    // Centres the block of lines in the box: three lines of 20 in a box 100 high start 20 below
    // its top. Text taller than the box sticks out equally above and below.
    float top = cmd.box.y + (cmd.box.h - lineHeight * static_cast<float>(cmd.lines.size())) / 2;
    for (size_t li = 0; li < cmd.lines.size(); ++li) {
        const TextLine& line = cmd.lines[li];
        struct Piece {
            SDL_Texture* t;
            int w, h;
            Colour c;
            std::string name;
        };
        // The pieces are gathered before any is drawn, because centring and right alignment need
        // the whole line's width first.
        std::vector<Piece> pieces;
        int width = 0;
        for (const TextRun& run : line) {
            // Each run is split where the face changes, as one texture is rendered with one font.
            for (const auto& [text, fallback] : SplitByFace(run.text, *fonts)) {
                int w = 0, h = 0;
                if (SDL_Texture* t = TextTexture(text, pixels, fallback, w, h)) {
                    // Text names cannot clash with sprite paths, which never hold a newline.
                    pieces.push_back({t, w, h, run.colour,
                                      "\n" + std::to_string(pixels) + (fallback ? "f\n" : "\n") +
                                          std::string(text)});
                    width += w;
                }
            }
        }
        float x = cmd.box.x;
        if (cmd.align == TextAlign::Center) {
            x += (cmd.box.w - width) / 2;
        } else if (cmd.align == TextAlign::Right) {
            x += cmd.box.w - width;
        }
        float y = top + lineHeight * static_cast<float>(li);
        for (const Piece& p : pieces) {
            SDL_FRect dst{x, y, static_cast<float>(p.w), static_cast<float>(p.h)};
            // The command's alpha multiplies the run's own, so fading a label keeps the
            // differences between its runs.
            Copy(p.t, p.name, {Byte(p.c.r), Byte(p.c.g), Byte(p.c.b), Byte(p.c.a * cmd.alpha)},
                 dst);
            x += p.w;
        }
    }
}

void SdlDrawer::ApplyClip() {
    if (clips.empty()) {
        // A null rectangle switches clipping off.
        SDL_RenderSetClipRect(renderer, nullptr);
    } else {
        SDL_RenderSetClipRect(renderer, &clips.back());
    }
}

void SdlDrawer::Draw(const DrawList& list, Colour clear) {
    // Cleared for each frame; StandIn sets it again if a picture is still shown at another size.
    refining = false;
    sprites.NextRound();
    texts.NextRound();
    bakes.NextFrame();
    SDL_SetRenderDrawColor(renderer, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
    SDL_RenderClear(renderer);
    // A list that ended with a clip still pushed must not cut into this frame.
    clips.clear();
    ApplyClip();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    // One flag for each command, read below by the command's index.
    std::vector<bool> covered =
        CoveredCommands(list, {static_cast<float>(w), static_cast<float>(h)});
    // Comes before the loop, so the worker's threads are already busy while the first pictures are
    // drawn.
    AskMissing(list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DrawCommand& cmd = list[i];
        switch (cmd.kind) {
        case DrawKind::Mesh:
            DrawMesh(cmd, covered[i]);
            break;
        case DrawKind::Text:
            // Covered text is skipped altogether, while a covered mesh still goes to DrawMesh for
            // its sprite lookup.
            if (!covered[i]) {
                DrawText(cmd);
            }
            break;
        case DrawKind::PushClip: {
            SDL_Rect r{
                static_cast<int>(std::floor(cmd.box.x)), static_cast<int>(std::floor(cmd.box.y)),
                static_cast<int>(std::ceil(cmd.box.w)), static_cast<int>(std::ceil(cmd.box.h))};
            if (!clips.empty()) {
                SDL_Rect both;
                // A nested clip can only narrow the one around it. If the two do not meet, an
                // empty rectangle is pushed, which hides everything until the matching pop.
                if (!SDL_IntersectRect(&clips.back(), &r, &both)) {
                    both = {0, 0, 0, 0};
                }
                r = both;
            }
            clips.push_back(r);
            ApplyClip();
            break;
        }
        case DrawKind::PopClip:
            // A pop without a push is ignored; otherwise the enclosing clip comes back into force.
            if (!clips.empty()) {
                clips.pop_back();
            }
            ApplyClip();
            break;
        }
    }
}

bool SdlDrawer::SavePng(const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    // Blending leaves the screen's alpha a little under opaque where translucent pictures lie;
    // the window shows no alpha, so neither does the picture of it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    // Each step runs only if the one before it worked, so a surface that could not be made is
    // never read into or saved.
    bool ok = surface &&
              SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, surface->pixels,
                                   surface->pitch) == 0 &&
              IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) {
        DebugLog("screenshot " + path + ": cannot write: " + SDL_GetError());
    }
    if (surface) {
        SDL_FreeSurface(surface);
    }
    return ok;
}
