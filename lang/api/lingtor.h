/* The language library's C interface: nine functions, 32-bit results, caller-owned buffers.
 * Text is zero-terminated CP1251 with stress marks written as "\acu ", "\gra ", "\dot ".
 * Bounded copy: at most destLen characters and a zero byte (the buffer holds destLen + 1).
 * Append: the capacity counts the terminator; see getSectionNames and getRuNameText. */
#ifndef LINGTOR_H
#define LINGTOR_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

int32_t RussIpa(char* dest, int32_t destLen, const char* text, const char* options);
int32_t AdaptIpa(char* dest, int32_t destLen, const char* code, int32_t kind);
int32_t RussAvanesov(char* dest, int32_t destLen, const char* text, const char* options);
int32_t RussPTModify(char* dest, int32_t destLen, const char* code, const char* options, int32_t flags);
int32_t getSectionNames(uint8_t noLookup, const char* name, char* dest, int32_t destCap, int32_t reserved);
int32_t SetDictionaryDir(const char* dir);
int32_t getRuNameParts(const char* name, char* dest, int32_t destCap);
int32_t getRuNameText(const char* name, char* dest, int32_t* cap, const char* options);
int32_t FreeData(void);

#ifdef __cplusplus
}
#endif

#endif
