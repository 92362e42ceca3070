// Viewer rich text of an article turned into terminal text, an HTML page and UTF-8 rich text:
// a typical article (links, notes, a table) and a megabyte of it.
#include <benchmark/benchmark.h>

#include <string>

#include "common/text/codepage.h"
#include "common/text/rich_code_pages.h"
#include "common/text/rich_html.h"
#include "common/text/rich_readable.h"

namespace {

using nerq::text::CodePage;

// The UTF-8 source is turned into single-byte Cyrillic 1251 text before any timing; it mixes
// links, hidden notes, a table and font switches, so the converters meet their usual control
// words.
std::string typicalArticle() {
    const std::string cyrillic = nerq::text::fromUtf8(
        "{\\b\\cchs204 куп\\acu ить}\\cchs0  {\\i Verb}\\par \\lang1031\\cchs0 kaufen {\\cf4 (vollendet)}\\par "
        "Aspekt: perfektiv, imperfektiver Partner {\\&TB(JWL,ASPD,DIF)} ist {\\&(\"покупа\\acu ть\").VS(,df)}.\\par "
        "Stil: {\\se{\\r\\plain\\newview Stil_u\\v Erlaeuterung zu \"ugs.\"}ugs.}\\par "
        "\\s1 Beachte auch Aktionsartbeziehungen wie:\\par\\trowd\\trgaph70\\cellx4500\\cellx-1\\intbl"
        "{\\&(\"закупи\\acu ть\").VS(,>-fd)}\\cell{\\se{\\r <AA1[закупить]}massenhaft}\\cell\\row\\trbrdrt"
        "{\\&(\"скупи\\acu ть\").VS(,>-fd)}\\cell{\\se{\\r <AA2[скупить]}alles}\\cell\\row\\intbl0 "
        "Synonymfeld {\\cchs204 брать\\~{\\f5 ®} купить}:\\par\\sa100\\cchs204 {\\&(\"приобрести\\acu \").VS(d)}, "
        "{\\&(\"взять\").VS(d)}{\\se{\\p\\plain\\v{\\ql{\\cf4\\i hat weitere Teilsynonyme:}\\line\\cchs204 набрать }}\\cb9\\cf8 *}\\par ",
        CodePage::Cyrillic1251);
    return cyrillic;
}

// This is built on first use and kept for the whole run, so no bench pays for the code page
// conversion.
const std::string& article() {
    static const std::string text = typicalArticle();
    return text;
}

// Whole articles are appended until the text reaches at least 1,000,000 bytes, so it ends on an
// article boundary and may run a little past a megabyte.
const std::string& megabyte() {
    static const std::string text = [] {
        std::string out;
        while (out.size() < 1'000'000) out += article();
        return out;
    }();
    return text;
}

// The same text goes to convert on every iteration, and DoNotOptimize keeps the result from being
// discarded. Bytes processed are the input size times the iterations, so the article and megabyte
// rates can be compared.
template <typename Convert>
void run(benchmark::State& state, const std::string& rich, Convert convert) {
    for (auto _ : state) benchmark::DoNotOptimize(convert(rich));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(rich.size()));
}

void BM_ReadableArticle(benchmark::State& s) {
    run(s, article(), [](const std::string& r) { return nerq::text::richToReadableText(r, CodePage::Western1252); });
}
void BM_HtmlArticle(benchmark::State& s) {
    run(s, article(), [](const std::string& r) { return nerq::text::richToHtmlPage(r, "купи́ть", CodePage::Western1252); });
}
void BM_Utf8RichArticle(benchmark::State& s) {
    run(s, article(), [](const std::string& r) { return nerq::text::richToUtf8(r, CodePage::Western1252); });
}
void BM_ReadableMegabyte(benchmark::State& s) {
    run(s, megabyte(), [](const std::string& r) { return nerq::text::richToReadableText(r, CodePage::Western1252); });
}
void BM_HtmlMegabyte(benchmark::State& s) {
    run(s, megabyte(), [](const std::string& r) { return nerq::text::richToHtmlPage(r, "x", CodePage::Western1252); });
}

}  // namespace

BENCHMARK(BM_ReadableArticle);
BENCHMARK(BM_HtmlArticle);
BENCHMARK(BM_Utf8RichArticle);
// The megabyte runs report in milliseconds, while the single article uses the default unit.
BENCHMARK(BM_ReadableMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlMegabyte)->Unit(benchmark::kMillisecond);
