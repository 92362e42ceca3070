/*
 * Counts a page's input fields and choices by testing every item of every paragraph for the wanted
 * variant alternative.
 */
#include "viewer/page_model.h"

namespace nerq::viewer {
namespace {

template <class Item>
std::size_t countOf(const std::vector<Paragraph>& paragraphs) {
    std::size_t n = 0;
    for (const Paragraph& p : paragraphs)
        for (const Inline& item : p.items) n += std::holds_alternative<Item>(item) ? 1 : 0;
    return n;
}

}  // namespace

std::size_t Page::fieldCount() const { return countOf<InputField>(paragraphs); }
std::size_t Page::choiceCount() const { return countOf<Choice>(paragraphs); }

}  // namespace nerq::viewer
