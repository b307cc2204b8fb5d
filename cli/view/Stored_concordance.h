#pragma once
// The viewer's way into a concordance file of either kind: the stored
// concordance that `verbex concord --save` writes, known by the suite's
// stored-file header, or the output `verbex concord` printed.
#include <string>

#include "cli/Concordance_file.h"
#include "cli/view/Printed_concordance.h"

namespace vx::view {

// True when the file begins with the concordancer's stored-file header
// (whatever follows it, damaged or not).
bool HasStoredConcordanceHeader(const std::u16string& path);

// The rows a stored concordance shows: the same as the printed output of
// the same search (positions 1-based, each text named by its path, control
// characters such as line ends shown as spaces).
TConcordance RowsOfStoredConcordance(const cli::TStoredConcordance& stored);

// Reads a stored concordance when the header says it is one, else printed
// output; false with a message naming the file when it is neither, or is
// damaged or cut short.
bool ReadConcordanceFile(const std::u16string& path, TConcordance& out, std::u16string& error);

}  // namespace vx::view
