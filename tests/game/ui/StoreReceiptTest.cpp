// A store purchase as the club sees it: only the amounts that grew change on the top bar, and the
// purchase's own dialog follows when it has one.
#include "tests/game/ui/MenuFixture.h"
#include "tests/support/UserClub.h"

#include "engine/ui/Text.h"
#include "game/roster/Overseer.h"
#include "game/ui/StoreReceipt.h"

namespace shell_test {
namespace {

class StoreReceiptTest : public MenuFixture, public test_support::UserClub {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        OpenUserClub(nullptr, Nationality::None);
        user.money.AddToEconomy(std::uint64_t{1'500'000});
        user.fanFollowers.AddToEconomy(std::uint64_t{51'000});
    }
    static engine::Text* Label(const char* name) {
        return Find(name)->GetComponent<engine::Text>();
    }
};

TEST_F(StoreReceiptTest, OnlyTheAmountsThatGrewChangeAndTheDialogFollows) {
    struct Case {
        bool money, fans;
        const char* message;
        const char* moneyText;
        const char* fansText;
    };
    const Case cases[] = {
        {true, false, "You gained $1", "$1.5\n <size=-10>Million", "old fans"},
        {false, true, "You gained 5 followers", "$old", "51\n <size=-10>Thousand"},
        {true, true, "", "$1.5\n <size=-10>Million", "51\n <size=-10>Thousand"},
    };
    for (const Case& c : cases) {
        Label("MoneyText")->text = "$old";
        Label("FansText")->text = "old fans";
        popup->SafelyCloseDialogBoxBecauseWeAutoCollectOfflineEarning();
        StoreReceipt::Show({.outcome = PurchaseOutcome::Completed,
                            .message = c.message,
                            .header = "Purchase Successful",
                            .moneyGained = c.money,
                            .fansGained = c.fans});
        EXPECT_EQ(Label("MoneyText")->text, c.moneyText) << c.message;
        EXPECT_EQ(Label("FansText")->text, c.fansText) << c.message;
        const bool dialog = std::string(c.message).size() > 0;
        EXPECT_EQ(popup->IsDialogShowing(), dialog) << c.message;
        if (dialog) {
            EXPECT_EQ(popup->dialogMessage->text, c.message);
            EXPECT_EQ(popup->DisplayDBHeaderMessageText->text, "Purchase Successful");
        }
    }
}

}  // namespace
}  // namespace shell_test
