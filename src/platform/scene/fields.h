// Serialised fields of components. A component lists its fields once, in Fields();
// the same list reads scene and template files, copies references when an object tree
// is instantiated, and documents the data format.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace rb {

class GameObject;
class Component;

// A reference field to an object or a component of the same file (scene or template).
// In the file it is the slash path of the target object from the file's root ("" for
// the template root itself; for scenes the first segment names a root object).
struct RefField {
  virtual ~RefField() = default;
  virtual Object* Get() const = 0;
  // Points the field at `target` (an object, or the component of the field's type on
  // it). Returns false when `target` has no such component.
  virtual bool Set(GameObject* target) = 0;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Field(const char* name, bool& v) = 0;
  virtual void Field(const char* name, int& v) = 0;
  virtual void Field(const char* name, float& v) = 0;
  virtual void Field(const char* name, std::string& v) = 0;
  virtual void Field(const char* name, Vec2& v) = 0;
  virtual void Field(const char* name, Vec3& v) = 0;
  virtual void Field(const char* name, Color& v) = 0;
  virtual void Field(const char* name, std::vector<int>& v) = 0;
  virtual void Field(const char* name, std::vector<float>& v) = 0;
  virtual void Field(const char* name, std::vector<std::string>& v) = 0;
  virtual void Field(const char* name, std::vector<Vec3>& v) = 0;
  virtual void Field(const char* name, RefField& v) = 0;
  virtual void Field(const char* name, std::vector<RefField*>& v) = 0;
  // Number of entries a reference list will have after this visit (readers: the file's).
  virtual size_t RefListSize(const char* /*name*/, size_t current) { return current; }

  template <class T> void Field(const char* name, Ref<T>& ref);
  template <class T> void Field(const char* name, std::vector<Ref<T>>& refs);
};

// A visitor of the reference fields only (value fields are passed over).
class RefFieldVisitor : public FieldVisitor {
 public:
  using FieldVisitor::Field;
  void Field(const char*, bool&) override {}
  void Field(const char*, int&) override {}
  void Field(const char*, float&) override {}
  void Field(const char*, std::string&) override {}
  void Field(const char*, Vec2&) override {}
  void Field(const char*, Vec3&) override {}
  void Field(const char*, Color&) override {}
  void Field(const char*, std::vector<int>&) override {}
  void Field(const char*, std::vector<float>&) override {}
  void Field(const char*, std::vector<std::string>&) override {}
  void Field(const char*, std::vector<Vec3>&) override {}
};

}  // namespace rb
