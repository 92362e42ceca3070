/* Loads liblingtor.so the way the viewer does and checks the nine exports' buffer contracts.
 * No course is registered here, so the transcription and name services answer empty. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

/* Each type mirrors one prototype in lingtor.h; RussIpa and RussAvanesov share the bounded
   four-argument shape. */
typedef int32_t (*BoundedFn)(char*, int32_t, const char*, const char*);
typedef int32_t (*AdaptFn)(char*, int32_t, const char*, int32_t);
typedef int32_t (*ModifyFn)(char*, int32_t, const char*, const char*, int32_t);
typedef int32_t (*SectionFn)(uint8_t, const char*, char*, int32_t, int32_t);
typedef int32_t (*DirFn)(const char*);
typedef int32_t (*PartsFn)(const char*, char*, int32_t);
typedef int32_t (*TextFn)(const char*, char*, int32_t*, const char*);
typedef int32_t (*FreeFn)(void);

/* Counted across the whole run; main returns 1 when any check failed. */
static int passed, failed;

static void check(int ok, const char* what) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        printf("FAILED: %s\n", what);
    }
}

/* A buffer filled with '#' shows exactly which bytes a call wrote. */
static char buf[64];
static void fill(void) { memset(buf, '#', sizeof buf); }

/* ISO C has no cast from the object pointer dlsym gives to a function pointer: copy the bytes. */
#define LOAD(var, lib, name)                 \
    do {                                     \
        void* symbol = dlsym(lib, name);     \
        check(symbol != NULL, name);         \
        memcpy(&var, &symbol, sizeof var);   \
    } while (0)

/* The sample course's names and rules: real answers through the buffer contracts. */
static void withSampleCourse(BoundedFn russIpa, BoundedFn russAvanesov, SectionFn sectionNames, PartsFn nameParts,
                             TextFn nameText) {
    int32_t cap;
    fill();
    /* Append convention: capacity 3 holds two characters and the zero, so "\r\n" fits whole and
       byte 3 keeps its fill. */
    check(nameParts("x", buf, 3) == 0 && memcmp(buf, "\r\n\0#", 4) == 0, "name parts, capacity 3");
    fill();
    nameParts("x", buf, 2);
    /* With capacity 2 the result is cut to one character plus the zero. */
    check(memcmp(buf, "\r\0#", 3) == 0, "name parts, capacity 2");
    fill();
    nameParts("x", buf, 1);
    /* Capacity 1 with a non-empty result writes nothing at all, not even the zero byte. */
    check(buf[0] == '#', "name parts, capacity 1 writes nothing");

    fill();
    check(sectionNames(1, "Ivan", buf, 10, 0) == 0 && strcmp(buf, "Ivan") == 0, "noLookup echoes");
    fill();
    /* Capacity 5 keeps four characters and the zero; the echo is cut, not refused. */
    check(sectionNames(1, "Alexandra", buf, 5, 0) == 0 && memcmp(buf, "Alex\0#", 6) == 0, "echo is cut to capacity");
    fill();
    /* петр finds Пётр at the first comparison level */
    check(sectionNames(0, "\xEF\xE5\xF2\xF0", buf, 20, 0) == 1 && strcmp(buf, "\xCF\xB8\xF2\xF0") == 0,
          "tolerant look-up gives the stored name");

    /* cap goes both ways: the capacity on entry, the capacity left on return. */
    cap = 64;
    fill();
    check(nameText("\xCF\xE5\xF2\xFF", buf, &cap, "") > 6 && memcmp(buf, "\xCF\xE5\xF2\xFF\r\n", 6) == 0,
          "name text begins with the name and CR LF");
    cap = 10;
    fill();
    /* Capacity 10 and a longer text give 10 - 2 = 8 characters, the zero at index 8, index 9
       untouched and 10 - 8 = 2 left in cap. */
    check(nameText("\xCF\xE5\xF2\xFF", buf, &cap, "") == 8 && strlen(buf) == 8 && buf[9] == '#' && cap == 2,
          "a text longer than the capacity is cut to capacity - 2");

    fill();
    /* Length 63 on the 64-byte buffer leaves room for 63 characters and the zero; no 0xA4 may
       survive in the IPA output. */
    russIpa(buf, 63, "\xF4\xE8\xF2\\acu \xE0", ""); /* фит\acu а */
    check(buf[0] != 0 && strchr(buf, '\xA4') == NULL, "RussIpa transcribes from the course's rules");
    fill();
    russAvanesov(buf, 63, "\xF4\xE8\xF2\\acu \xE0", "");
    check(buf[0] != 0, "RussAvanesov transcribes");
}

int main(int argc, char** argv) {
    /* argv[1] is the library path and argv[2] the mode; "sample" runs the checks that need a
       registered course. */
    if (argc < 3) return 2;
    const char* mode = argv[2];
    /* RTLD_NOW resolves every symbol at load, so a missing dependency fails here rather than at
       the first call. */
    void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        printf("dlopen: %s\n", dlerror());
        return 1;
    }
    BoundedFn russIpa;
    LOAD(russIpa, lib, "RussIpa");
    AdaptFn adaptIpa;
    LOAD(adaptIpa, lib, "AdaptIpa");
    BoundedFn russAvanesov;
    LOAD(russAvanesov, lib, "RussAvanesov");
    ModifyFn ptModify;
    LOAD(ptModify, lib, "RussPTModify");
    SectionFn sectionNames;
    LOAD(sectionNames, lib, "getSectionNames");
    DirFn setDir;
    LOAD(setDir, lib, "SetDictionaryDir");
    PartsFn nameParts;
    LOAD(nameParts, lib, "getRuNameParts");
    TextFn nameText;
    LOAD(nameText, lib, "getRuNameText");
    FreeFn freeData;
    LOAD(freeData, lib, "FreeData");
    /* Only the C exports may be visible; this C++ symbol of the library must not be found. */
    check(dlsym(lib, "_ZN4nerq3api7Library8instanceEv") == NULL, "internal symbols stay hidden");
    /* Stop before calling through any pointer that failed to load. */
    if (failed) return 1;

    fill();
    check(russIpa(buf, 20, "\xE4\xEE\xEC", "N") == 0 && buf[0] == 0 && buf[1] == '#', "RussIpa N: empty");

    /* Bounded copy: N characters and a zero, nothing beyond. */
    fill();
    /* destLen 5 writes five characters and the zero, six bytes in all, and byte 6 keeps its fill. */
    check(ptModify(buf, 5, "", "X", 0) == 0 && memcmp(buf, "unbek\0#", 7) == 0, "bounded copy stops at N");
    fill();
    /* Only the first letter of options appears in the error text. */
    check(ptModify(buf, 63, "", "Xy", 0) == 0 && strcmp(buf, "unbekannte Option Xbei PTV") == 0,
          "unknown option text");
    fill();
    ptModify(buf, 63, "", "AQ", 0);
    check(strcmp(buf, "{\\f15\\cchs204 }") == 0, "A with unknown second option: empty school wrapper");
    fill();
    ptModify(buf, 63, "", "I", 1);
    check(strcmp(buf, "{\\f3 }") == 0, "I wrapper");
    fill();
    /* destLen 0 still writes the terminating zero. */
    check(ptModify(buf, 0, "", "X", 0) == 0 && buf[0] == 0 && buf[1] == '#', "length 0 writes the zero only");
    fill();
    /* A negative length is refused before anything is written. */
    check(ptModify(buf, -1, "", "X", 0) == 0 && buf[0] == '#', "negative length writes nothing");
    check(ptModify(NULL, 10, "", "X", 0) == 0, "null buffer survives");
    /* NULL text and options are read as empty strings. */
    check(russIpa(buf, 10, NULL, NULL) == 0 && russAvanesov(buf, 10, NULL, NULL) == 0, "null text survives");

    fill();
    adaptIpa(buf, 63, "a\x91" "b\xA4" "c", 1);
    check(strcmp(buf, "a'bc") == 0, "AdaptIpa kind 1 cleans the code string");
    fill();
    adaptIpa(buf, -3, "", 0);
    /* An empty AdaptIpa result writes one zero byte even with length -3. */
    check(buf[0] == 0 && buf[1] == '#', "AdaptIpa empty result is one zero byte");

    check(setDir("/nowhere") == 0 && freeData() == 0, "SetDictionaryDir and FreeData return 0");
    if (strcmp(mode, "sample") == 0) {
        withSampleCourse(russIpa, russAvanesov, sectionNames, nameParts, nameText);
    } else {
        /* The names files cannot be found: reported, and every name call answers empty. */
        int32_t cap = 10;
        fill();
        /* Without names files even noLookup returns -1 and an empty string, unlike the echo in
           sample mode, because the failing call takes the export's fallback. */
        check(sectionNames(1, "Ivan", buf, 10, 0) == -1 && buf[0] == 0, "no names files: empty look-up");
        fill();
        /* Nothing is appended, so cap comes back unchanged at 10. */
        check(nameText("Ivan", buf, &cap, "") == 0 && buf[0] == 0 && cap == 10, "no names files: empty text");
        check(russIpa(buf, 20, "\xE4\xEE\xEC", "") == 0, "no course: transcription survives");
    }

    dlclose(lib);
    printf("%d passed, %d failed\n", passed, failed);
    return failed ? 1 : 0;
}
