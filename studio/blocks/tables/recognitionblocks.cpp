/*
 * Supplies rows that start a recognition, report its result or test a result against a chosen
 * picture, voice, gesture or emotion. The two methods are independent and differ in category, so
 * similar image rows appear in both under separate ids.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Image and voice recognition (category 16).
void BlockCatalog::addRecognitionBlocks(QList<BlockSpec> &p_specs)
{
    // In 610 the first default belongs to %n, the second to the type menu and the third to the
    // number menu, so dropping the first would shift both menu choices.
    BlockRow::append(p_specs, {
        {608, "r", 16, "{k_image_reco} {k_port} %m.ports-2-11", {"2"}},
        {609, "b", 16, "{k_recognition} %n {k_is_image} %m.images", {"", "0"}},
        {610, "b", 16, "{k_recognition} %n {k_is_image} %m.images_type %m.k_images_number", {"", "k_images_number", "0"}},
        {611, "r", 16, "{k_voice_reco}", {}},
        {612, "b", 16, "{k_recognition} %n {k_is_voice} %m.voices", {"", "k_voice_advance"}},
    });
}

// Image recognition of the standard line and the face, gesture and emotion blocks (category 17).
void BlockCatalog::addVisionBlocks(QList<BlockSpec> &p_specs)
{
    // Row 2200 reads 1 as the ID, user1 as the name in the %s slot and 3 as the delay in seconds.
    BlockRow::append(p_specs, {
        {1105, "r", 17, "{k_image_reco} {k_port} %m.ports-4", {"1"}},
        {1106, "b", 17, "{k_recognition} %n {k_is_image} %m.images_type %m.k_images_number", {"", "k_images_number", "0"}},
        {2200, " ", 17, "{人脸注册} {ID} %n {名称} %s {延时} %n {秒}", {"1", "user1", "3"}},
        {2201, " ", 17, "{人脸识别开始} {延时} %n {秒}", {"3"}},
        {2202, "r", 17, "{人脸识别结果}", {}},
        {2203, " ", 17, "{手势识别开始} {延时} %n {秒}", {"3"}},
        {2204, "r", 17, "{手势识别结果}", {}},
        {2205, "b", 17, "{k_recognition} %n {为手势} %m.pi_gesture_type", {"", "k_pi_gesture_one"}},
        {2206, " ", 17, "{表情识别开始} {延时} %n {秒}", {"3"}},
        {2207, "r", 17, "{表情识别结果}", {}},
        {2208, "b", 17, "{k_recognition} %n {为表情} %m.pi_emotion_type", {"", "k_pi_emotion_angry"}},
        {2209, " ", 17, "{关闭窗口}", {}},
    });
}
