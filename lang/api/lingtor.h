/* liblingtor: Russian transcription (IPA and school transcription) and information on Russian
 * first names, for the course viewer and other programs.  Build with
 *     cc prog.c $(pkg-config --cflags --libs lingtor)
 *
 * Text.  Every string in and out is zero-terminated 8-bit text, NOT UTF-8: Russian in code page
 * 1251 (CP1251), German and Latin in code page 1252.  A stressed vowel is written with a control
 * word and one blank before it: "\acu " main stress, "\gra " main stress of a second reading,
 * "\dot " secondary stress; "д\acu ом" is the CP1251 bytes E4 5C 61 63 75 20 EE EC.  A word
 * without a stress mark is stressed on its first syllable.
 *
 * Data.  The rule and names files are read from GR/JWL/ in the course folder, which is the
 * registry value  R\Quorel.exe\Projects\Vosk_Tal\Dir  (set it with `nerq-reg set`).  The rule
 * files are read on the first transcription and kept for the life of the process; the names
 * files on the first name call, and read again when they change.  Without a registered course
 * the transcription runs without its rule files and the name calls find nothing.  Problems
 * (a missing file, a bad argument) are reported on standard error; no call ever throws, aborts
 * or returns an error code of its own.
 *
 * Buffers.  Results are copied into a buffer the caller owns.  Two conventions:
 *  - destLen ("bounded copy"): at most destLen characters AND a zero byte are written, so the
 *    buffer must hold destLen + 1 bytes.  Pass the buffer's size minus one:
 *        char buf[256];  RussIpa(buf, sizeof buf - 1, text, "");
 *    A caller passing `sizeof buf` lets a long result write one byte past the end of buf.
 *    A longer result is cut.  A negative destLen writes nothing and is reported.
 *  - destCap / *cap ("append"): the capacity counts the terminating zero byte, so pass
 *    `sizeof buf`.  At most capacity - 1 characters and a zero byte are written; with a
 *    capacity of 1 or less and a non-empty result nothing is written, not even the zero byte.
 *
 * Calls are not thread-safe: call the library from one thread at a time.
 */
#ifndef LINGTOR_H
#define LINGTOR_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Russian text (CP1251) to IPA.  The result is not CP1251: its bytes are the glyphs of the
 * course's phonetic font (the viewer's rich-text font 3), mostly ASCII letters for themselves
 * and bytes 0x80..0xFF for IPA signs (0xFC ɫ, 0xE4 t͡ɕ, 0xFF ʲ, ...; the full table with the
 * Unicode of each byte is lang/transcription/IPA.md in the sources, and `lingtor ipa` prints
 * Unicode).  Stress is "\acu " or "\dot " before the vowel's glyph.  options containing "N"
 * give the empty string.  Bounded copy (destLen).  Returns 0. */
int32_t RussIpa(char* dest, int32_t destLen, const char* text, const char* options);

/* Renders a phonetic code string again (as `lingtor code` prints it).  kind & 7: 0 IPA in the
 * font bytes of RussIpa; 1 the code string cleaned (0x91 -> "'", 0xA4 removed); 2 school
 * transcription, plain; 3 school transcription, rich text; kind & 8 aligns with tabs.
 * Bounded copy (destLen); an empty result writes one zero byte.  Returns 0. */
int32_t AdaptIpa(char* dest, int32_t destLen, const char* code, int32_t kind);

/* Russian text (CP1251) to the Cyrillic school transcription (CP1251 with viewer rich-text
 * groups such as "{\f3 ...}" for signs the Cyrillic font lacks).  options beginning with "A"
 * give rich text, anything else plain text.  Bounded copy (destLen).  Returns 0. */
int32_t RussAvanesov(char* dest, int32_t destLen, const char* text, const char* options);

/* A phonetic code string as viewer rich text.  options "A" (or "A ", "AW"): school
 * transcription, plain; "AN": rich; both wrapped in "{\f15\cchs204 " ... "}", flags & 0xFF is
 * the tab flag.  options "I": IPA (font bytes as RussIpa; flags != 0 plain, 0 rich); "IN": the
 * code string with its colour markers as background colours (flags != 0) or removed (0); both
 * wrapped in "{\f3 " ... "}".  Any other first letter X gives the text
 * "unbekannte Option Xbei PTV" (CP1252).  Bounded copy (destLen).  Returns 0. */
int32_t RussPTModify(char* dest, int32_t destLen, const char* code, const char* options, int32_t flags);

/* Looks a first name (CP1251, at most 139 characters used) up in the course's names file and
 * appends the name to dest: with noLookup != 0 unchanged (returns 0); otherwise an exact entry
 * returns 0 and its stored spelling, entries equal but for case, stress and ё return their
 * number (>= 1) and the first of them, no entry returns -1 and the name as given.
 * Append (destCap = sizeof dest).  reserved is ignored. */
int32_t getSectionNames(uint8_t noLookup, const char* name, char* dest, int32_t destCap, int32_t reserved);

/* Stores a dictionary folder; nothing reads it (all data comes from the course folder).
 * Returns 0. */
int32_t SetDictionaryDir(const char* dir);

/* Appends the parts of a name, one per line, and an empty line: always just "\r\n" (the name is
 * ignored).  Append (destCap = sizeof dest).  Returns 0. */
int32_t getRuNameParts(const char* name, char* dest, int32_t destCap);

/* Appends the information text on a first name (CP1251, lines ended by "\r\n"): its base forms
 * and their variant forms.  Option letters, in any order: "r" viewer rich text, "h" a header
 * line per base form, "c" with the number of variants, "i" indented, "m" pop-up descriptions of
 * the suffixes, "p" usage notes, "z" notes with their code.  *cap is the capacity on entry
 * (counting the zero byte, so sizeof dest) and the capacity left on return.  A text that does
 * not fit is cut to *cap - 2 characters.  Returns the number of characters written. */
int32_t getRuNameText(const char* name, char* dest, int32_t* cap, const char* options);

/* Kept for the viewer; releases nothing (the tables stay loaded).  Returns 0. */
int32_t FreeData(void);

#ifdef __cplusplus
}
#endif

#endif
