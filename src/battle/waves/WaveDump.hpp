#pragma once
// A plain-text view of every fixed wave table, for inspection and diffing.

#include <iosfwd>

namespace waves {

/// Writes all fixed tables as CSV: the header
/// "table,stage,record,entry,fall,period,x,level", then one line per stored
/// record: table DN, DE or AN, the stageIndex of the case, the record (slot)
/// number, the propertyList entry, fallTime, period and x each as the
/// shortest decimal that reads back as the same float, and the level. Cases in order
/// DN 0..59, DE 0..49, AN 0..59, then table ST: the stored tables of stageIndex
/// 60..449, whose entry is always the record number.
void dumpWaveTablesCsv(std::ostream& out);

} // namespace waves
