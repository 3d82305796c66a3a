#pragma once
// The encoding of a CSV file as the import reads it. A file that begins with
// the UTF-8 byte-order mark, or whose bytes are valid UTF-8 holding at least
// one character of more than one byte, is read as UTF-8; every other file as
// Windows-1252, a byte a character. A UTF-8 file's characters are turned into
// the Windows-1252 bytes a list stores, so the reader that follows sees the
// same bytes for the same text whatever the file's encoding.
#include <QByteArray>

namespace ab {

struct CsvCodering {
    bool utf8 = false;   // the file was read as UTF-8
    qint64 regel = 0;    // a character a list cannot hold: its line (from 1), else 0
    char32_t teken = 0;  // ... and that character (U+FFFD for bytes that are no UTF-8 after a byte-order mark)
};

// The file's bytes as Windows-1252, in place (a UTF-8 file only shrinks: its
// byte-order mark goes, and a character of several bytes becomes one). With
// a character a list cannot hold, the bytes are left as they were.
CsvCodering NaarAnsi(QByteArray &bytes);

} // namespace ab
