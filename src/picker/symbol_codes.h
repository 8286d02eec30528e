#pragma once

#include <array>
#include <string_view>

namespace picker {

struct SymbolZone {
    std::string_view label;
    std::u16string_view code;
};

// Each symbol zone's code, written whole: "[fts=6][ftf=" face "]" character "[/ft][/ft]".
inline constexpr std::array<SymbolZone, 38> kSymbolZones{{
    {"Label1", u"[fts=6][ftf=Wingdings]T[/ft][/ft]"},   // snowflake
    {"Label2", u"[fts=6][ftf=Wingdings]Y[/ft][/ft]"},   // six-pointed star
    {"Label3", u"[fts=6][ftf=Wingdings]O[/ft][/ft]"},   // white flag
    {"Label4", u"[fts=6][ftf=Wingdings]A[/ft][/ft]"},   // victory hand
    {"Label5", u"[fts=6][ftf=Wingdings]J[/ft][/ft]"},   // smiling face
    {"Label6", u"[fts=6][ftf=Wingdings]K[/ft][/ft]"},   // neutral face
    {"Label7", u"[fts=6][ftf=Wingdings]L[/ft][/ft]"},   // frowning face
    {"Label8", u"[fts=6][ftf=Wingdings]'[/ft][/ft]"},   // candle
    {"Label9", u"[fts=6][ftf=Wingdings]Z[/ft][/ft]"},   // crescent and star
    {"Label10", u"[fts=6][ftf=Wingdings]V[/ft][/ft]"},  // shadowed Latin cross
    {"Label11", u"[fts=6][ftf=Wingdings]N[/ft][/ft]"},  // skull and crossbones
    {"Label12", u"[fts=6][ftf=Wingdings]i[/ft][/ft]"},  // Pisces
    {"Label13", u"[fts=6][ftf=Wingdings]d[/ft][/ft]"},  // Libra
    {"Label14", u"[fts=6][ftf=Wingdings]f[/ft][/ft]"},  // Sagittarius
    {"Label15", u"[fts=6][ftf=Wingdings]h[/ft][/ft]"},  // Aquarius
    {"Label16", u"[fts=6][ftf=Wingdings]j[/ft][/ft]"},  // et ligature
    {"Label17", u"[fts=6][ftf=Wingdings]z[/ft][/ft]"},  // place of interest
    {"Label18", u"[fts=6][ftf=Wingdings]v[/ft][/ft]"},  // four diamonds
    {"Label19", u"[fts=6][ftf=Wingdings]2[/ft][/ft]"},  // page
    {"Label20", u"[fts=6][ftf=Wingdings]4[/ft][/ft]"},  // stacked pages
    {"Label21", u"[fts=6][ftf=Wingdings]~[/ft][/ft]"},  // heavy double comma quote
    {"Label22", u"[fts=6][ftf=Wingdings]![/ft][/ft]"},  // pencil
    {"Label23", u"[fts=6][ftf=Wingdings]@[/ft][/ft]"},  // writing hand
    {"Label24", u"[fts=6][ftf=Wingdings]^[/ft][/ft]"},  // Aries
    {"Label25", u"[fts=6][ftf=Wingdings]*[/ft][/ft]"},  // envelope
    {"Label26", u"[fts=6][ftf=Wingdings]([/ft][/ft]"},  // telephone
    {"Label27", u"[fts=6][ftf=Webdings]8[/ft][/ft]"},   // fast forward
    {"Label28", u"[fts=6][ftf=Webdings]9[/ft][/ft]"},   // skip back
    {"Label29", u"[fts=6][ftf=Webdings]2[/ft][/ft]"},   // overlapping windows
    {"Label30", u"[fts=6][ftf=Webdings]a[/ft][/ft]"},   // check mark
    {"Label31", u"[fts=6][ftf=Webdings]G[/ft][/ft]"},   // classical building
    {"Label32", u"[fts=6][ftf=Webdings]H[/ft][/ft]"},   // house with a path
    {"Label33", u"[fts=6][ftf=Webdings]J[/ft][/ft]"},   // palm island
    {"Label34", u"[fts=6][ftf=Webdings].[/ft][/ft]"},   // two squares on a diagonal
    {"Label35", u"[fts=6][ftf=Webdings]/[/ft][/ft]"},   // parallelogram
    {"Label36", u"[fts=6][ftf=Webdings]Y[/ft][/ft]"},   // heart
    {"Label37", u"[fts=6][ftf=Webdings]B[/ft][/ft]"},   // houses with a path
    {"Label38", u"[fts=6][ftf=Webdings]P[/ft][/ft]"},   // road and fir tree
}};

}  // namespace picker
