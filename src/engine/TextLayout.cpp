/*
 * Lays out marked-up text in a box: it breaks lines, measures them and, if allowed, shrinks the
 * font until they fit. Each source line is flattened to code points, cut at permitted breaks and
 * joined back into coloured runs for measuring. LayOutText repeats this at different pixel sizes,
 * and TextLayoutCache keeps the results. A measurer must be set on the cache before its first Fit.
 */
#include "engine/TextLayout.h"

#include "engine/TextMeasurer.h"

#include <algorithm>
#include <cstring>

namespace {

// One code point of a line with the colour of its run.
struct Glyph {
    std::string bytes;
    Colour colour;
    char32_t cp = 0;
};

// Decodes UTF-8 run by run. The lead byte gives the length and the top bits, and each following
// byte adds six: E3 81 82 becomes 0x3042. The length is capped at the end of the run, so a
// sequence cut short there is not read past.
std::vector<Glyph> Flatten(const TextLine& line) {
    std::vector<Glyph> glyphs;
    for (const TextRun& run : line) {
        const std::string& t = run.text;
        size_t i = 0;
        while (i < t.size()) {
            unsigned char c = static_cast<unsigned char>(t[i]);
            size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            len = std::min(len, t.size() - i);
            char32_t cp = c < 0x80 ? c : c < 0xE0 ? c & 0x1F : c < 0xF0 ? c & 0x0F : c & 0x07;
            for (size_t k = 1; k < len; ++k) {
                cp = (cp << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
            }
            glyphs.push_back({t.substr(i, len), run.colour, cp});
            i += len;
        }
    }
    return glyphs;
}

bool IsSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}

// Kana, kanji, CJK punctuation and full-width forms: lines may break between any two.
bool IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Japanese line-breaking rules: these never start a line, the openers never end one.
bool NoLineStart(char32_t cp) {
    static const std::u32string CLOSERS =
        U"、。，．・：；？！ー」』）］｝〕〉》】ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々"
        U",.!?:;)]}";
    return CLOSERS.find(cp) != std::u32string::npos;
}
bool NoLineEnd(char32_t cp) {
    static const std::u32string OPENERS = U"「『（［｛〔〈《【([{";
    return OPENERS.find(cp) != std::u32string::npos;
}

// Breaks fall after a space, never before it, so "ab cd" can break only before the c. Without
// spaces, one CJK neighbour is enough, unless the punctuation rules forbid it.
bool CanBreakBefore(const std::vector<Glyph>& g, size_t i) {
    if (i == 0 || i >= g.size()) {
        return false;
    }
    char32_t a = g[i - 1].cp, b = g[i].cp;
    if (IsSpace(b)) {
        return false;
    }
    if (IsSpace(a)) {
        return true;
    }
    return (IsCjk(a) || IsCjk(b)) && !NoLineStart(b) && !NoLineEnd(a);
}

// Glyphs [from, to) as runs, without the spaces at either end.
TextLine Join(const std::vector<Glyph>& g, size_t from, size_t to) {
    while (from < to && IsSpace(g[from].cp)) {
        ++from;
    }
    while (to > from && IsSpace(g[to - 1].cp)) {
        --to;
    }
    TextLine line;
    for (size_t i = from; i < to; ++i) {
        // Neighbours of the same colour share a run, which matters because runs are measured
        // separately.
        if (line.empty() || !(line.back().colour == g[i].colour)) {
            line.push_back({{}, g[i].colour});
        }
        line.back().text += g[i].bytes;
    }
    return line;
}

// Drawing renders each run on its own, so a line is as wide as its runs together.
float Width(const TextLine& line, int pixels, TextMeasurer& m) {
    float w = 0;
    for (const TextRun& run : line) {
        w += m.Width(run.text, pixels);
    }
    return w;
}

TextLine Trimmed(const TextLine& line) {
    auto g = Flatten(line);
    return Join(g, 0, g.size());
}

// Fills each line greedily and appends to out, so lines from earlier sources stay.
void Wrap(const TextLine& source, float maxWidth, int pixels, TextMeasurer& m,
          std::vector<TextLine>& out) {
    auto g = Flatten(source);
    size_t start = 0;
    auto skipSpaces = [&] {
        while (start < g.size() && IsSpace(g[start].cp)) {
            ++start;
        }
    };
    skipSpaces();
    // A blank source line still yields one empty line and so keeps its height.
    if (start == g.size()) {
        out.push_back({});
        return;
    }
    while (start < g.size()) {
        size_t fit = 0;
        for (size_t end = start + 1; end <= g.size(); ++end) {
            if (end < g.size() && !CanBreakBefore(g, end)) {
                continue;
            }
            // Join trims the candidate first, so spaces at the break do not count towards its
            // width.
            if (Width(Join(g, start, end), pixels, m) > maxWidth) {
                break;
            }
            fit = end;
        }
        if (fit == 0) {
            // The first word alone is too wide: cut it where the box ends, one code point at least.
            fit = start + 1;
            // With ten-pixel glyphs and a width of 30, "abcdefg" becomes "abc", "def" and "g".
            // Taking at least one glyph keeps the outer loop moving even when the box is narrower
            // than that.
            while (fit < g.size() && !IsSpace(g[fit].cp) &&
                   Width(Join(g, start, fit + 1), pixels, m) <= maxWidth) {
                ++fit;
            }
        }
        out.push_back(Join(g, start, fit));
        start = fit;
        skipSpaces();
    }
}

TextFit LayOutAt(const std::vector<TextLine>& lines, const TextFitRequest& r, int pixels,
                 TextMeasurer& m) {
    TextFit fit;
    fit.pixels = pixels;
    for (const TextLine& line : lines) {
        if (r.wrap) {
            Wrap(line, r.box.x, pixels, m, fit.lines);
        } else {
            fit.lines.push_back(Trimmed(line));
        }
    }
    for (const TextLine& line : fit.lines) {
        fit.extent.x = std::max(fit.extent.x, Width(line, pixels, m));
    }
    size_t n = fit.lines.size();
    // The last line counts as the font size and the others as full line heights: three lines at 20
    // pixels with a line height of 24 take 2 * 24 + 20 = 68.
    fit.extent.y = n == 0 ? 0 : float(n - 1) * m.LineHeight(pixels) + float(pixels);
    // Half a pixel of slack for rounding; one line may be taller than a tight box, as drawn.
    fit.overflows = fit.extent.x > r.box.x + 0.5f || (n > 1 && fit.extent.y > r.box.y + 0.5f);
    return fit;
}

} // namespace

TextFit LayOutText(const std::vector<TextLine>& lines, const TextFitRequest& request,
                   TextMeasurer& measurer) {
    int high = std::max(1, request.maxPixels);
    // A minimum of zero or less turns shrinking off, and one above the maximum is lowered to it.
    int low = request.minPixels > 0 ? std::clamp(request.minPixels, 1, high) : high;
    TextFit best = LayOutAt(lines, request, high, measurer);
    if (!best.overflows || low == high) {
        return best;
    }
    // The largest size that fits, by bisection: a smaller font never needs more room.
    TextFit smallest = LayOutAt(lines, request, low, measurer);
    // Even the minimum is too big, so that layout is returned with its overflow flag set.
    if (smallest.overflows) {
        return smallest;
    }
    best = std::move(smallest);
    // Throughout, low fits and high overflows, and best belongs to low. Between 10 and 40, with 27
    // the largest that fits, the sizes tried are 25, 32, 28, 26 and 27.
    while (high - low > 1) {
        int mid = (low + high) / 2;
        TextFit f = LayOutAt(lines, request, mid, measurer);
        if (f.overflows) {
            high = mid;
        } else {
            low = mid;
            best = std::move(f);
        }
    }
    return best;
}

void TextLayoutCache::SetMeasurer(TextMeasurer* value) {
    // Cached widths hold for one measurer only, so a different one empties the cache.
    if (value != measurer) {
        layouts.clear();
        measurer = value;
    }
}

const TextFit& TextLayoutCache::Fit(const std::string& text, Colour base, const TextFitRequest& r) {
    std::string key = text;
    key.push_back('\0');
    float numbers[] = {base.r,
                       base.g,
                       base.b,
                       base.a,
                       float(r.maxPixels),
                       float(r.minPixels),
                       r.wrap ? 1.0f : 0.0f,
                       std::round(r.box.x),
                       std::round(r.box.y)};
    // The raw bytes of the numbers follow the text, so a change in colour, size limits, wrapping
    // or rounded box gets its own entry.
    key.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
    auto it = layouts.find(key);
    if (it != layouts.end()) {
        return it->second;
    }
    // A full cache is emptied outright, so a reference returned by an earlier Fit must not be kept
    // across calls.
    if (layouts.size() >= LIMIT) {
        layouts.clear();
    }
    // The layout uses the same rounded box as the key; otherwise the result would depend on which
    // of several nearly equal boxes came first.
    TextFitRequest rounded = r;
    rounded.box = {std::round(r.box.x), std::round(r.box.y)};
    return layouts.emplace(key, LayOutText(ParseMarkup(text, base), rounded, *measurer))
        .first->second;
}
