#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

/// The SWAT truck on the road, before and after what happens inside it.
void define_swat_truck(Catalog& catalog) {
    static constexpr Timer drive_on{0};
    catalog.define(Kind::swat_truck_ride, prop(spr_swat_truck, standing_shadow))
        .with(fade_in_at_room_start())
        .with(after(drive_on, 110, to_next_room));

    static constexpr Timer screams{0};
    static constexpr Timer blood{1};
    static constexpr Timer cut{2};
    catalog.define(Kind::swat_truck_blood, prop(spr_swat_truck, standing_shadow))
        .on_room_start([](Self& self) { set_music_stage(self.world(), 2); })
        .with(after(screams, 30,
                    [](Self& self) {
                        self.world().play(snd_murderparty);
                        self.set_timer(blood, 15);
                    }))
        .on_timer(blood,
                  [](Self& self) {
                      self.show(spr_swat_truck_blood);
                      self.set_timer(cut, 230);
                  })
        .on_timer(cut, creates(Kind::static_));
}

}  // namespace

/// Props that set their room up, or run it alone.
void define_room_controllers(Catalog& catalog) {
    define_swat_truck(catalog);

    // The bouncy castle, where the detective comes to.
    static constexpr Timer speak{0};
    catalog.define(Kind::bouncy, scenery(spr_bouncy, standing_shadow))
        .on_create(creates(Kind::fade_in_long))
        .with(after(speak, 100, creates(Kind::bouncydia)))
        .on_room_start([](Self& self) {
            self.world().all(Kind::lamp_line).hold(1);
            set_music_stage(self.world(), 2);
        })
        .with(checkpoint_at_room_start());

    // A video camera on its tripod, in the room that the father enters disarmed.
    catalog.define(Kind::camera2, prop(spr_camera_tripod, standing_shadow))
        .on_room_start([](Self& self) {
            self.world().destroy({Kind::shotgun_ui, Kind::shells_ui});
        })
        .with(checkpoint_at_room_start());
}

}  // namespace mossbay
