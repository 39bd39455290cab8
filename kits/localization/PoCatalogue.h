#pragma once
// One gettext catalogue (.po, as translators' tools write it) read into a table from source text
// to translation. Entries that are fuzzy, obsolete (#~) or untranslated are left out, so such a
// text shows in the source language. A context (msgctxt) keys its entry as "context\x04msgid",
// gettext's own form. A plural entry (msgid_plural, msgstr[0..]) is found by either of its source
// texts; the header's Plural-Forms rule says which form a count takes.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kits/localization/PluralRule.h"

namespace rw::loc {

class PoCatalogue {
public:
    // Far above what a translation needs (the shipped files are under 64 kB, their longest text
    // under 500 bytes), and low enough that a hostile file cannot stall the start or a label.
    static constexpr size_t kMaxFileBytes = 1u << 20;
    static constexpr size_t kMaxTextBytes = 4096;

    // Throws DataError "file:line: what is wrong" on text that is not a catalogue, one whose header
    // names a charset other than UTF-8, or a text over kMaxTextBytes. `fileName` only names the file.
    static PoCatalogue Parse(std::string_view text, const std::string& fileName);
    // A missing or unreadable file, one that is not a regular file (a folder, a FIFO, a device) or
    // one over kMaxFileBytes is a DataError "file: ..." too.
    static PoCatalogue ParseFile(const std::string& path);

    // The translation of `msgid` (of a plural entry, its first form), or null when there is none.
    const std::string* Find(const std::string& msgid) const;
    // The forms of a plural entry found by either source text, or null for none or a plain entry.
    const std::vector<std::string>* FindPlural(const std::string& msgid) const;
    const PluralRule& pluralRule() const { return plural_; }
    // Entries by source text; a plural entry counts once per source text.
    size_t size() const { return entries_.size(); }
    const std::unordered_map<std::string, std::string>& entries() const { return entries_; }

private:
    std::unordered_map<std::string, std::string> entries_;
    std::unordered_map<std::string, std::vector<std::string>> plurals_;
    PluralRule plural_;
};

}  // namespace rw::loc
