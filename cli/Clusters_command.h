#pragma once
// verbex clusters: the clusters (n-grams) of N running words of the texts,
// with their frequencies and the number of texts each occurs in. A cluster
// never spans two texts, and with --within-sentence never a sentence end.
//
// Stored form (list kind "Concordance Cluster List32"): the concordance
// settings record (TConcSettingsRec32: cluster size, minimum frequency,
// case), the counts (tokens, texts, clusters counted) as a TVXInt64List
// stream, and the rows as a T2StringsAnd2IntegersList stream (int1
// frequency, int2 texts, s1 the cluster's words joined by spaces).
namespace vx {
class TStream;
}

namespace vx::cli {

class TTsvOutput;

extern const char* const kClustersCommandHelp;

// argv[0] is "clusters". 0 done, 1 an input could not be read or the result
// not saved, 2 bad usage.
int RunClusters(int argc, char** argv);

void ShowClustersBody(TStream& stream, TTsvOutput& out);

}  // namespace vx::cli
