#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into corpus/<target>/: small
files of each reader's own kind, made here from scratch. Run again after a
change; libFuzzer grows its own corpus from these in a scratch folder."""
import pathlib
import struct
import zlib

HERE = pathlib.Path(__file__).resolve().parent / "corpus"


def seeds(target, files):
    folder = HERE / target
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode())


# The wallpaper list: four names, CR LF or LF, fewer or more lines.
seeds("wallpaper_list", {
    "four": "a.jpg\r\nb.jpg\r\nc.jpg\r\nd.jpg\r\n",
    "lf": "sky.png\nsea.bmp\n",
    "five-no-end": "1\n2\n3\n4\n5",
    "utf8-cr": "città.jpg\r\n\r\nlone\rcr\n",
})

# Pacman's best score.
seeds("pacman_score", {
    "score": "1234\r\n",
    "spaces": "  42  \nignored\n",
    "negative": "-7",
    "text": "none\r\n",
    "cr": "9\r",
})

# Trash records, as ours and other programs write them.
seeds("trash_info", {
    "ours": "[Trash Info]\nPath=/home/ana/my%20100%25%20citt%C3%A0.txt\nDeletionDate=2026-05-01T10:00:00\n",
    "relative": "[Trash Info]\r\nPath=Photos/a.jpg\r\nDeletionDate=2026-05-01T10:00:00\r\n",
    "bad-escape": "[Trash Info]\nPath=/tmp/%zz%\n",
})

# Give-back records.
seeds("give_back_record", {
    "record": '{"server": ":0", "_BRAMBLEDEN_HIDDEN_DOCKS": [4194305, 4194306], '
              '"_BRAMBLEDEN_HIDDEN_DESKTOPS": [12582913]}',
    "odd-values": '{"server": "host/unix:1", "_BRAMBLEDEN_HIDDEN_DOCKS": [-1, 0, 1.5, 4294967296, "7", null]}',
    "not-object": "[1, 2, 3]",
})


def bitmap(width, height, bits, header=40, compression=0, stated=0, pixels=None):
    row = (width * bits + 31) // 32 * 4
    data = pixels if pixels is not None else bytes(row * height)
    palette = bytes(4 * (1 << bits)) if bits <= 8 else b""
    if header == 12:
        info = struct.pack("<IHHHH", 12, width, height, 1, bits)
    else:
        info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, stated, 2835, 2835, 0, 0)
    offset = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset) + info + palette + data


seeds("bitmap_wholeness", {
    "rgb24": bitmap(3, 2, 24),
    "grey8": bitmap(5, 1, 8),
    "mono": bitmap(9, 3, 1),
    "core": bitmap(2, 2, 24, header=12),
    "rle8": bitmap(4, 4, 8, compression=1, stated=6, pixels=bytes([4, 1, 0, 0, 0, 1])),
    "short": bitmap(8, 8, 32)[:100],
})


def segment(marker, body):
    return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body


jpeg = (b"\xff\xd8" + segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
        + segment(0xDB, b"\x00" + bytes(range(1, 65)))
        + segment(0xC0, b"\x08\x00\x08\x00\x08\x01\x01\x11\x00")
        + segment(0xC4, b"\x00" + bytes([0, 1] + [0] * 14) + b"\x00")
        + segment(0xDD, b"\x00\x01")
        + segment(0xDA, b"\x01\x01\x00\x00\x3f\x00")
        + b"\x12\xff\x00\x34\xff\xd0\x56\x78" + b"\xff\xff\xd9")
seeds("jpeg_wholeness", {
    "baseline": jpeg,
    "cut": jpeg[:-9],
    "stray": b"\xff\xd8junk" + segment(0xFE, b"comment") + b"\xff\x01\xff\xd9",
})


def png(width, height, colour, depth, rows, interlace=0, extra=b""):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


def raw_rows(width, height, pixel_bytes):
    return b"".join(b"\x00" + bytes((x * 37 + y * 11) & 0xFF for x in range(width * pixel_bytes))
                    for y in range(height))


def adam7_rows(width, height, pixel_bytes):
    passes = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]
    out = b""
    for x0, y0, dx, dy in passes:
        columns = len(range(x0, width, dx))
        if columns == 0:
            continue
        for _ in range(y0, height, dy):
            out += b"\x00" + bytes(range(columns * pixel_bytes))
    return out


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


# The first two bytes choose the size asked for (1 + byte % 64 each way).
seeds("reduced_png", {
    "rgb": b"\x01\x01" + png(4, 3, 2, 8, raw_rows(4, 3, 3)),
    "rgba16": b"\x00\x00" + png(3, 3, 6, 16, raw_rows(3, 3, 8)),
    "grey2": b"\x02\x00" + png(8, 4, 0, 2, raw_rows(2, 4, 1)),
    "palette-trns": b"\x01\x02" + png(5, 5, 3, 8, raw_rows(5, 5, 1),
                                      extra=chunk(b"PLTE", bytes(range(48))) + chunk(b"tRNS", b"\x00\x80")),
    "interlaced": b"\x02\x02" + png(9, 9, 4, 8, adam7_rows(9, 9, 2), interlace=1),
})

# Pages.
pages = {
    "plain": "<html><head><title>t</title></head><body><p>Hello <b>world</b></p></body></html>",
    "charset": b"<meta charset=\"iso-8859-1\"><p>caf\xe9</p>",
    "tables": "<table>" + "<tr><td><table><tr><td>x</td></tr></table></td></tr>" * 3 + "</table>",
    "nested": "<div>" * 70 + "deep" + "</div>" * 70,
    "list-img": "<ul><li>one<li>two<ol><li>three</ol></ul><img src=\"missing.png\" width=20 height=10>",
    "pre": "<pre>" + "word " * 500 + "</pre><p style=\"background:#fff\">x</p>",
}
seeds("page_markup", pages)
seeds("page_preparation", pages)

# pagegrab: host NUL path NUL, the size of the answer's pieces, the answer.
seeds("pagegrab_answer", {
    "answer": b"example.org\x00/index.php\x00\x07HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello",
    "line-break": b"exa\nmple\x00/\x00\x00bare\nfeeds\r\n",
    "empty": b"h\x00p\x00",
})

# What GIO reads from the MIME data: a name NUL the file's first bytes.
seeds("document_type", {
    "html": b"page.html\x00<!DOCTYPE html><html></html>",
    "text": b"notes\x00plain words\n",
    "png": b"x.bin\x00\x89PNG\r\n\x1a\n",
    "type": b"application/x-desktop\x00[Desktop Entry]\n",
})

# Desktop entries.
seeds("desktop_entry", {
    "editor": "[Desktop Entry]\nType=Application\nName=Editor\nName[it]=Redattore\nExec=sh %F\n"
              "Icon=accessories-text-editor\nCategories=Utility;TextEditor;\n",
    "only-other": "[Desktop Entry]\nType=Application\nName=Other\nExec=sh\nOnlyShowIn=GNOME;\n",
    "autostart": "[Desktop Entry]\nType=Application\nName=Agent\nExec=true\nX-GNOME-Autostart-enabled=false\n"
                 "NotShowIn=KDE;\nIcon=/usr/share/pixmaps/none.png\nCategories=Audio;\n",
    "tryexec": "[Desktop Entry]\nType=Application\nName=Gone\nExec=gone\nTryExec=/nonexistent/gone\n",
})
