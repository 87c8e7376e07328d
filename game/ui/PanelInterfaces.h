// The one-operation interfaces of panels that open and close other panels.
#pragma once

namespace engine {
class GameObject;
}

class IOpenable {
  public:
    virtual ~IOpenable() = default;
    virtual void Open(engine::GameObject* g) = 0;
};

class IClosable {
  public:
    virtual ~IClosable() = default;
    virtual void Close(engine::GameObject* g) = 0;
};
