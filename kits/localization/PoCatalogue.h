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
    // Throws DataError "file:line: what is wrong" on text that is not a catalogue, or one whose
    // header names a charset other than UTF-8. `fileName` only names the file in messages.
    static PoCatalogue Parse(std::string_view text, const std::string& fileName);
    static PoCatalogue ParseFile(const std::string& path);  // a missing file is a DataError too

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
