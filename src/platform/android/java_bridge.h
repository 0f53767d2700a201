// The Android bridge: static methods of Java classes called by class and method name,
// as the engine's Java interop does on a phone. Arguments are ints, floats and texts;
// a method returns nothing or a text. Results the Java side reports later come back as
// named messages to a scene object (SendMessageToObject).
//
//   rb::android::JavaClass publisher("aa.b.c.a");          // BridgeError when missing
//   std::string config = publisher.CallStaticString("getLocalConfig");
//   publisher.CallStatic("eventLevel", {12, std::string("complete")});
//
// On a desktop the classes are in-process implementations registered by name
// (RegisterClass); the publisher's class is one of them (publisher_stand_in.h).
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace rb::android {

// A class or method that does not exist, or arguments that do not fit the method.
class BridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using JavaValue = std::variant<int, float, std::string>;
using JavaArgs = std::vector<JavaValue>;

enum class JavaType { Int, Float, String };

// One static method of a registered class. Overloads share a name and differ in their
// parameters.
struct JavaStaticMethod {
  std::string name;
  std::vector<JavaType> params;
  bool returnsString = false;
  // Runs the method; the result is ignored for methods without one.
  std::function<std::string(const JavaArgs&)> body;
};

// Makes a class reachable by name (replacing one of the same name).
void RegisterClass(const std::string& className, std::vector<JavaStaticMethod> methods);

class JavaClass {
 public:
  // Throws BridgeError "Java class 'x' not found" when no class has that name.
  explicit JavaClass(const std::string& className);

  const std::string& name() const { return name_; }
  // A method without result. Throws BridgeError when no overload of that name takes
  // these arguments or the method returns a text.
  void CallStatic(const std::string& method, const JavaArgs& args = {}) const;
  // A method returning a text; BridgeError as above.
  std::string CallStaticString(const std::string& method, const JavaArgs& args = {}) const;

 private:
  std::string Invoke(const std::string& method, const JavaArgs& args, bool wantsString) const;
  std::string name_;
  const std::vector<JavaStaticMethod>* methods_;
};

// "(12, \"complete\")": arguments as a call reads in a log line.
std::string FormatArgs(const JavaArgs& args);

// The Java side's report into the game: calls the handler `method` of the active
// object named `objectName` with the text. A missing object or handler is logged as a
// warning, as the engine does.
void SendMessageToObject(const std::string& objectName, const std::string& method, const std::string& text);

}  // namespace rb::android
