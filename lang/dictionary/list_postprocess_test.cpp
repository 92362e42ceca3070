/*
 * Drives postprocessList through a table of values, options and expected answers. Its formatter
 * shows the items it receives between "|" and the format after "/", so each case reveals which
 * items and which format reach the word list. A second test checks how a group head's marked items
 * join a whole list.
 */
#include "lang/dictionary/list_postprocess.h"

#include <gtest/gtest.h>

#include "lang/dictionary/russian_literal.h"

namespace nerq::dictionary {
namespace {

// A word list shown as its items between "|", the format after "/".
std::string shownList(const std::vector<std::string>& items, std::string_view format, std::string_view) {
    // The current name is ignored. A note keeps its own "|", so "пн|понедельник" shows as
    // "пн|понедельник|".
    std::string out;
    for (const std::string& item : items) out += item + "|";
    return out + "/" + std::string(format);
}

struct ListCase {
    const char* value;
    const char* options;
    const char* answer;
};

TEST(ListPostprocess, CountsSelectsExpandsAndFormats) {
    // "Kf" keeps qualifiers because another option remains. "f,_" keeps the "_" because it lies
    // past the comma. "а++б" counts its empty middle item.
    const ListCase cases[] = {
        {"книжка+книжный+%книжник", "#", "3"},
        {"книжка+книжный+%книжник", "2", "книжный"},
        {"книжка+книжный+%книжник", "3%", "+"},
        {"книжка+книжный+%книжник", "2%", ""},
        {"книжка+книжный+%книжник", "3", "книжник"},
        {"книжка+книжный+%книжник", "4", ""},
        {"книжка+книжный+%книжник", "0", ""},
        {"книжка+книжный+%книжник", "", "книжка+книжный+%книжник"},
        {"", "#", "0"},
        {"", "", ""},
        {"~ка+~ный", "", "книгака+книганый"},
        {"~ка+~ный", "2", "книганый"},
        {"%~ка+1ка", "", "%книгака+1ка"},
        {"замок (2)+дом", "K", "замок+дом"},
        {"замок (2)+дом", "Kf", "замок (2)|дом|/f"},
        {"замок (2)+дом", "2f", "дом|/f"},
        {"а+б", "_f", "а|б|/f"},
        {"а+б", "f_", "а|б|/f_"},
        {"а+б", "f,_", "а|б|/f,_"},
        {"а+б", "_", "а+б"},
        {"а++б", "#", "3"},
        {"а+б", "99999999999999999999", ""},
        // notes after "|": only a word list gets them
        {"пн|понедельник+%вт|вторник", "", "пн+%вт"},
        {"пн|понедельник+%вт|вторник", "2", "вт"},
        {"пн|понедельник+%вт|вторник", "2%", "+"},
        {"пн|понедельник+%вт|вторник", "#", "2"},
        {"пн|понедельник+вт", "2f", "вт|/f"},
        {"пн|понедельник+вт", "1f", "пн|понедельник|/f"},
        {"~ка|ж+~ный", "", "книгака+книганый"},
        {"~ка|ж+~ный", "f", "книгака|ж|книганый|/f"},
        {"замок (2)|старый+дом", "K", "замок+дом"},
        {"замок (2)|старый+дом", "Kf", "замок (2)|старый|дом|/f"},
        // separators and note template are text: their "K", "_" and "%" stay
        {"а+б", "K,_K_,_K_,(%1 K_)", "а|б|/,_K_,_K_,(%1 K_)"},
        {"а+б", "f_,_", "а|б|/f_,_"},
        {"а+б", "1,,,%1 ", "а|/,,,%1 "},
    };
    // No groupHeadList is set, so no case here merges a head list.
    ListContext context;
    const std::string headword = ru("книга");
    // The view refers to the local string, which outlives every call in the loop.
    context.headword = headword;
    context.wordList = shownList;
    for (const ListCase& c : cases)
        EXPECT_EQ(postprocessList(ru(c.value), c.options, context), ru(c.answer)) << c.value << " / " << c.options;
}

TEST(ListPostprocess, GroupHeadMarkedItemsJoinAWholeList) {
    ListContext context;
    // "%второй" is already present, so only "%редкий" is added. In the second call the unmarked
    // "второй" still matches, because marks are ignored.
    context.groupHeadList = [] { return ru("глава+%редкий+обычный+%второй"); };
    EXPECT_EQ(postprocessList(ru("глава+%второй"), "", context), ru("глава+%второй+%редкий"));
    EXPECT_EQ(postprocessList(ru("глава+второй"), "", context), ru("глава+второй+%редкий"));
    // The head's items are compared by their names, not by their notes.
    context.groupHeadList = [] { return ru("глава+%редкий|р"); };
    // The list's own note stays; the head's note is not added.
    EXPECT_EQ(postprocessList(ru("глава+%редкий|другой"), "", context), ru("глава+%редкий"));
    // Restores the first head list for the selection case below.
    context.groupHeadList = [] { return ru("глава+%редкий+обычный+%второй"); };
    // A selected item is answered without the head's list.
    EXPECT_EQ(postprocessList(ru("глава+второй"), "2", context), ru("второй"));
}

}  // namespace
}  // namespace nerq::dictionary
