/* A program of a library user: built against the installed header and library through
 * pkg-config, it transcribes one word and looks up one first name.  Prints both results. */
#include <stdio.h>
#include <string.h>

#include <lingtor.h>

int main(void) {
    char ipa[256];
    char name[64];
    /* "дом" with the stress mark, in CP1251 */
    RussIpa(ipa, (int32_t)sizeof ipa - 1, "\xE4\\acu \xEE\xEC", "");
    name[0] = '\0';
    /* "иван": one entry equal but for case, given back as stored ("Иван") */
    int32_t found = getSectionNames(0, "\xE8\xE2\xE0\xED", name, (int32_t)sizeof name, 0);
    printf("%s\n%d %s\n", ipa, (int)found, name);
    return ipa[0] != '\0' ? 0 : 1;
}
