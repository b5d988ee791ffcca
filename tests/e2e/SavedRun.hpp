#pragma once
// Host runs over a crafted save: the save written into the scratch directory
// before the run, the run itself (headless, seeded) and the save read back.

#include "e2e/HostProcess.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameFile;

namespace e2e {

/// Writes the save the run starts from into the scratch directory: a fresh
/// one with the tutorials done, changed by `edit` (which may be empty).
void writeSave(const HostProcess& p, const std::function<void(GameFile&)>& edit);

/// The save the run left behind.
GameFile& readSave(const HostProcess& p);

/// A headless run seeded with 7 over the scratch directory's save: `script`
/// played for `frames` frames, the tree dumped at `dumps`; `more` arguments
/// go right after the seed.
HostResult runSeeded(const HostProcess& p, const std::string& script, const std::string& frames,
                     const std::string& dumps, const std::vector<std::string>& more = {});
HostResult runSeeded(const HostProcess& p, const std::string& script, long frames, const std::string& dumps,
                     const std::vector<std::string>& more = {});

/// Whether `dump` holds `what` anywhere.
bool has(const std::string& dump, std::string_view what);

} // namespace e2e
