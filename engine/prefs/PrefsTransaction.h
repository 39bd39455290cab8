#pragma once
// One change of the player's holdings (a purchase, a claim, a reward) written as one commit of the
// installed store: a run killed half-way keeps all of its writes or none. Scoped: the writes made
// while it lives are committed when it ends. Nested ones join the outermost.
namespace rw {

class PrefsStore;

class PrefsTransaction {
public:
    PrefsTransaction();
    ~PrefsTransaction();
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;

private:
    PrefsStore* store_ = nullptr;
};

}  // namespace rw
