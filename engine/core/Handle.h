#pragma once
// Weak references between scene objects. A Handle reads as null once its object is destroyed (at the
// end of the frame in which Destroy was called), so a stored reference can never dangle across a
// scene change. Objects themselves are owned by their scene (GameObjects) or GameObject (Components).
#include <memory>

namespace rw {

// Base of everything a Handle can point at: carries the liveness token.
class Object {
public:
    Object() : alive_(std::make_shared<bool>(true)) {}
    Object(const Object&) : alive_(std::make_shared<bool>(true)) {}  // a copy is a new object
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { *alive_ = false; }
    const std::shared_ptr<bool>& lifeToken() const { return alive_; }

protected:
    void markDead() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : p_(p), alive_(p ? p->lifeToken() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : Handle(static_cast<T*>(o.get())) {}

    T* get() const { return alive_ && *alive_ ? p_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() { p_ = nullptr; alive_.reset(); }

private:
    T* p_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace rw
