#pragma once
// One gettext catalogue (.po, as translators' tools write it) read into a table from source text
// to translation. Entries that are fuzzy, obsolete (#~) or untranslated are left out, so such a
// text shows in the source language. A context (msgctxt) keys its entry as "context\x04msgid",
// gettext's own form; of a plural entry the first form is kept.
#include <string>
#include <string_view>
#include <unordered_map>

namespace rw::loc {

class PoCatalogue {
public:
    // Throws DataError "file:line: what is wrong" on text that is not a catalogue, or one whose
    // header names a charset other than UTF-8. `fileName` only names the file in messages.
    static PoCatalogue Parse(std::string_view text, const std::string& fileName);
    static PoCatalogue ParseFile(const std::string& path);  // a missing file is a DataError too

    // The translation of `msgid`, or null when the catalogue has none.
    const std::string* Find(const std::string& msgid) const;
    size_t size() const { return entries_.size(); }
    const std::unordered_map<std::string, std::string>& entries() const { return entries_; }

private:
    std::unordered_map<std::string, std::string> entries_;
};

}  // namespace rw::loc
