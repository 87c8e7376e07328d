// The products of one club by category, the whole list in save order, and their part of the
// save file.
#pragma once

#include "game/framework/MonoScriptableObject.h"
#include "game/persistence/ISaveable.h"
#include "game/roster/MerchandiseKinds.h"

#include <string>
#include <vector>

class Overseer;

class MerchandiseManager : public BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObject,
                           public BrevaneUtils::System::SaveSystem::ISaveable {
  public:
    // Catalogue category numbers, as the screen's tabs count them.
    static constexpr int BATS = 1;
    static constexpr int BALLS = 2;
    static constexpr int GLOVES = 3;
    static constexpr int CAPS = 4;
    static constexpr int JERSEYS = 5;
    static constexpr int SUNGLASSES = 6;
    static constexpr int CATEGORY_COUNT = 6;

    std::vector<Bat*> batMerchandises;
    std::vector<Ball*> ballMerchandises;
    std::vector<Cap*> capMerchandises;
    std::vector<Gloves*> glovesMerchandises;
    std::vector<Jersey*> jerseyMerchandises;
    std::vector<Sunglasses*> sunglassesMerchandises;
    // Bats, balls, caps, gloves, jerseys, sunglasses, each in authored order.
    std::vector<Merchandise*> entireMerchandiseList;
    Overseer* overseerLock = nullptr;

    ~MerchandiseManager() override;

    // Joins the save registry and prepares every product.
    void Init();
    void OnDisableCallback() override;
    template <typename T>
    void UpdateEntireMerchandise(const std::vector<T*>& list) {
        for (T* product : list) {
            entireMerchandiseList.push_back(product);
            product->Init();
        }
    }
    // Any other category number does nothing.
    void LaunchParticularMerchandise(int category, int index);
    // The products of a category number, in authored order; empty for any other number.
    std::vector<Merchandise*> CategoryList(int category) const;

    void AddToSaveRegistry(BrevaneUtils::Boilerplates::HashSet<ISaveable*>& registry) override;
    void Serialize(Save& saveFile) override;
    void Deserialize(const Save& saveFile) override;

  private:
    template <typename T>
    void SerializationParser(const std::vector<T*>& list, const char* category,
                             std::vector<MerchandiseSaveStructure>& out) const;
    template <typename T>
    static bool DeserializationParser(const std::vector<T*>& list,
                                      const MerchandiseSaveStructure& entry);
    static void Restore(Merchandise& product, const MerchandiseSaveStructure& entry);
    void LeaveSaveRegistry();
};
