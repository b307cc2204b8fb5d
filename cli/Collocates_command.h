#pragma once
// verbex collocates: the words found near a node word (typed with the
// suite's search-word syntax, wildcards included) in a window of words to its
// left and right, with their joint frequency (left + right), their frequency
// in the texts, the left and right counts, and the association measures of
// the statistics library. Windows stay inside one text; with
// --within-sentence they stay inside the node's sentence too. Every node
// occurrence counts its whole window, so a word near two nodes counts twice.
//
// The measures take f1 = the node's frequency (all words that match it),
// f2 = the collocate's frequency, j = the joint frequency, n = the running
// words of the texts, s = left + right: MI (SpecificMutualInformation), MI3,
// T, Z, LL (the suite's collocation log-likelihood: Everts' table over the
// window positions), LL_2x2 (Log_likelihood_from_Java: the 2x2 table of j, f1,
// f2, n), Dice, LogRatio (log2 f1/f2, as the suite computes it), MI_Durrant,
// MI_Oakes, Overlap. A measure that is undefined for the counts prints "nan".
//
// Stored form (list kind "Collocate List32"): the concordance settings
// record (TConcSettingsRec32: node, window, sentence stop, minimum
// frequency, case), the association settings record
// (TMutual_info_settings32), the counts (tokens, node frequency, texts) as a
// TVXInt64List stream, the rows as a T2StringsAnd2IntegersList stream (int1
// left, int2 right, s1 the collocate), then an int32 count and one
// TMutualInfo_recFeb2016 record per row (f1, f2, joint and the seven scores
// of the suite's association record; w2 is the row's number).
namespace vx {
class TStream;
}

namespace vx::cli {

class TTsvOutput;

extern const char* const kCollocatesCommandHelp;

// argv[0] is "collocates". 0 done, 1 an input could not be read, the node
// was not found or the result not saved, 2 bad usage.
int RunCollocates(int argc, char** argv);

void ShowCollocatesBody(TStream& stream, TTsvOutput& out);

}  // namespace vx::cli
