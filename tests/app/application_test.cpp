/*
 * Checks that an application can end while its script waits or a file loads: the script's layers
 * go with it, and neither a tap nor later frames carry the script on to its link. The host is
 * declared outside the application's block, so it outlives the application and can still deliver
 * both.
 */
#include "app/application.h"

#include <gmock/gmock.h>

#include "platform/host/virtual_host.h"
#include "support/temp_folder.h"

namespace varnel {
namespace {

TEST(Application, LeavesNothingBehindAndRunsNothingAsItEnds) {
  for (const char* wait : {"Wait.time(9)", "Wait.click()", "Text.wind(-,t,typing,0,0,99,9,50)",
                           "Layer.transition(a,fadeOut,0.1)", "ComboBox.add(a,c,0,0);Wait.ctrl()"}) {
    TempFolder folder;
    folder.write("script/MainSLG.vf",
                 std::string("Layer.add(-,a,0,0);Layer.drawRect(a,0,0,99,99,0,1);Layer.transition(a,fly,99,0);") +
                     wait + ";Url.goto(https,example.org);");
    VirtualHost host;
    std::weak_ptr<VSprite> layer;
    {
      Application application(host, {folder.path(), folder.path()});
      host.runFrames(1);
      // Only a weak pointer is kept, so the test itself does not hold the layer alive.
      layer = application.script().scriptArray.layerList.find("a");
      // Without this check, a script that never made the layer would pass the one below.
      ASSERT_FALSE(layer.expired());
    }
    EXPECT_TRUE(layer.expired()) << wait;
    EXPECT_THAT(host.stage().children(), testing::IsEmpty());

    host.tap({5, 5});
    host.runFrames(60);
    EXPECT_THAT(host.linksOpened(), testing::IsEmpty()) << wait;
  }
}

TEST(Application, MayEndWhileAFileIsLoading) {
  TempFolder folder;
  folder.write("script/MainSLG.vf", "Url.goto(https,example.org);");
  VirtualHost host;
  { Application application(host, {folder.path(), folder.path()}); }
  host.runFrames(2);
  EXPECT_THAT(host.linksOpened(), testing::IsEmpty());
}

}  // namespace
}  // namespace varnel
