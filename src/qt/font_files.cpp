// SPDX-License-Identifier: GPL-3.0-or-later
// Where the system keeps a font, as fontconfig knows it.
#include "qt/font_files.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace yolkanto {

namespace {

template <auto destroy>
struct Destroy {
    template <typename T>
    void operator()(T* object) const {
        destroy(object);
    }
};

using Pattern = std::unique_ptr<FcPattern, Destroy<FcPatternDestroy>>;
using ObjectSet = std::unique_ptr<FcObjectSet, Destroy<FcObjectSetDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Destroy<FcFontSetDestroy>>;

const FcChar8* text(const char* s) { return reinterpret_cast<const FcChar8*>(s); }

}  // namespace

std::optional<std::string> newestFontFile(const char* family, const char* style) {
    // The listing reads fontconfig's caches, which Qt's own font database reads anyway.
    Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, text(family));
    FcPatternAddString(wanted.get(), FC_STYLE, text(style));
    ObjectSet asked(FcObjectSetBuild(FC_FILE, FC_FONTVERSION, nullptr));
    FontSet found(FcFontList(nullptr, wanted.get(), asked.get()));
    std::optional<std::string> newest;
    int newestVersion = -1;
    for (int i = 0; found && i < found->nfont; ++i) {
        FcChar8* file = nullptr;
        int version = 0;
        if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetInteger(found->fonts[i], FC_FONTVERSION, 0, &version);
        if (version <= newestVersion) continue;
        newestVersion = version;
        newest = reinterpret_cast<const char*>(file);
    }
    return newest;
}

}  // namespace yolkanto
