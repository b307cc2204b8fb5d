#pragma once
// verbex keywords: the key words of the texts against a reference corpus.
// Every word of either corpus gets the suite's key-word record
// (KWStatsCalculated: log-likelihood, signed negative for a word rarer than
// expected, log ratio, BIC), %DIFF and the chi-square tail probability p of
// its log-likelihood. Positive and negative key words are listed, by the
// chosen measure from the most positive to the most negative.
//
// Stored form (list kind "Key Word List32"): the key-word settings record
// (VX_keywords_settings_type32: locale, maximum p, minimum frequency, both
// corpus sizes, the measure), the counts (study tokens, reference tokens,
// study texts, reference texts) as a TVXInt64List stream, and the rows as a
// T2StringsAnd2IntegersList stream (int1 study frequency, int2 reference
// frequency, s1 the word); `show` computes the scores again from them.
namespace vx {
class TStream;
}

namespace vx::cli {

class TTsvOutput;

extern const char* const kKeywordsCommandHelp;

// argv[0] is "keywords". 0 done, 1 an input could not be read or the result
// not saved, 2 bad usage.
int RunKeywords(int argc, char** argv);

void ShowKeywordsBody(TStream& stream, TTsvOutput& out);

}  // namespace vx::cli
