"""What the picker shows and writes: its caption, the field's texts and the symbols' codes."""

CAPTION = " Orvanel  BY Halvorth"
PROMPT = "请点击需要的图案"
CONFIRMATION = "复制成功，用于粘贴"

# Zones 1 to 26 draw with Wingdings, 27 to 38 with Webdings.
_SYMBOLS = (("Wingdings", "TYOAJKL'ZVNidfhjzv24~!@^*("), ("Webdings", "892aGHJ./YBP"))
SYMBOL_CODES = tuple(f"[fts=6][ftf={face}]{symbol}[/ft][/ft]" for face, symbols in _SYMBOLS for symbol in symbols)
SYMBOL_ZONES = range(1, len(SYMBOL_CODES) + 1)


def symbol_code(zone):
    """The code a click on symbol zone `zone` (1 to 38, as Label1 to Label38) writes."""
    return SYMBOL_CODES[zone - 1]
