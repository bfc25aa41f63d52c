/*
 * Answers a sub-camera request: accepting sends `addSubCam` with a message for several of the
 * refusal codes, while ignoring declines through the inherited `hide` and remembers the user's id.
 */
#include "tv/broadcasts/QXPopUpAcceptSubCam.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUserMe.h"

using namespace reply;

QXPopUpAcceptSubCam::QXPopUpAcceptSubCam(QXUserPtr requester)
    : SubCamPopup(std::move(requester), Requester::Other)
{
}

void QXPopUpAcceptSubCam::accept()
{
    const Handler onAddSubCam{
        {2, text("you_banned_and_you_cant_add_camera_to_someone"_key)},
        {3, text("room_closed_and_youre_not_invited"_key)},
        {4, text("youve_tried_to_add_camera"_key)},
        {5, text("cant_add_camera_in_your_chat"_key)},
        {6, text("your_camera_banned"_key)},
        {8, text("cant_accommodate_more_cameras"_key)},
        {{12, 13}, guest},
        {lost, comesBack(this)},
    };
    const bool isSent = QX::app().connector().call("addSubCam", onAddSubCam, user()->id());
    // Not `hide`, which would also send `unquestSubCam` and so decline the request just accepted.
    // If the call was not sent, the popup is left as it is.
    if (isSent)
        closeCurrent();
}

void QXPopUpAcceptSubCam::ignore()
{
    hide();
    QX::app().me().ignoreSubCams().insert(user()->id());
}

#include "moc_QXPopUpAcceptSubCam.cpp"
