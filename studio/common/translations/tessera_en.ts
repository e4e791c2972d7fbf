<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AppDownloader</name>
    <message>
        <source>网络错误</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>数据解析错误</source>
        <translation>Data parsing error</translation>
    </message>
    <message>
        <source>文件操作错误</source>
        <translation>File operation error</translation>
    </message>
</context>
<context>
    <name>FWUpgradeDialog</name>
    <message>
        <source>固件升级</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>刷新固件期间请不要关闭APP和控制器</source>
        <translation>Please do not close app and controller during firmware refresh</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>请使用蓝牙连接机器人</source>
        <translation>Please use Bluetooth to connect the robot</translation>
    </message>
    <message>
        <source>未读出固件类型,请使用蓝牙连接机器人</source>
        <translation>Firmware type not read out, please use Bluetooth to connect the robot</translation>
    </message>
    <message>
        <source>固件版本检测失败,网络错误</source>
        <translation>Firmware version detection failed, network error</translation>
    </message>
    <message>
        <source>固件检测完成,</source>
        <translation>Firmware test completed,</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>It is currently the latest version</translation>
    </message>
    <message>
        <source>固件错误</source>
        <translation>Firmware Errors</translation>
    </message>
    <message>
        <source>正在升级固件</source>
        <translation>Upgrading firmware</translation>
    </message>
    <message>
        <source>读取设备信息失败,请重新连接机器人</source>
        <translation>Failed to read device information. Please reconnect the robot</translation>
    </message>
    <message>
        <source>固件丢失</source>
        <translation>Firmware missing</translation>
    </message>
    <message>
        <source>固件升级失败</source>
        <translation>Firmware upgrade failed</translation>
    </message>
    <message>
        <source>固件升级完成,需要重新手动连接蓝牙</source>
        <translation>Firmware upgrade completed, need to connect Bluetooth manually</translation>
    </message>
    <message>
        <source>正在升级固件,不能退出</source>
        <translation>Firmware upgrade in progress, unable to exit</translation>
    </message>
    <message>
        <source>该功能暂不可用</source>
        <translation>This feature is not available yet</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>电池设置</source>
        <translation>Battery settings</translation>
    </message>
    <message>
        <source>使用锂电池</source>
        <translation>Use a lithium battery</translation>
    </message>
    <message>
        <source>使用干电池</source>
        <translation>Use dry cells</translation>
    </message>
    <message>
        <source>调试模式设置</source>
        <translation>Debug mode settings</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>控制器语言设置</source>
        <translation>Controller language settings</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>English</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Setting failed</translation>
    </message>
    <message>
        <source>连接控制器失败,请重新连接</source>
        <translation>Connecting to the controller failed, please reconnect</translation>
    </message>
    <message>
        <source>电池类型不能设置</source>
        <translation>The battery type cannot be set</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>Setting succeeded</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>安装包不是通过安全连接下载的,未运行</source>
        <translation>The installer did not come over a secure connection and was not run</translation>
    </message>
    <message>
        <source>安装包无法启动</source>
        <translation>The installer could not be started</translation>
    </message>
</context>
<context>
    <name>KFlashDialog</name>
    <message>
        <source>AI视觉模组</source>
        <translation>AI vision module</translation>
    </message>
    <message>
        <source>升级</source>
        <translation> upgrade</translation>
    </message>
    <message>
        <source>人脸识别</source>
        <translation>Face recognition</translation>
    </message>
    <message>
        <source>学习识别</source>
        <translation>Learning recognition</translation>
    </message>
    <message>
        <source>卡片识别</source>
        <translation>Card recognition</translation>
    </message>
    <message>
        <source>巡路巡线</source>
        <translation>Road and line following</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>firmware upgrade</translation>
    </message>
    <message>
        <source>新版本</source>
        <translation> new version</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>file does not exist</translation>
    </message>
    <message>
        <source>请选择一个串口</source>
        <translation>Please select a serial port</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>Download complete</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>选择语言</source>
        <translation>Select Language</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>切换语言需要重启软件,现在重启</source>
        <translation>Switching the language requires a restart of the software. Restart now?</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>点击可显示其他属性</source>
        <translation>Click to show other properties</translation>
    </message>
</context>
<context>
    <name>SensorSelector</name>
    <message>
        <source>传感器选择</source>
        <translation>Sensor selection</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SimulatorDialog</name>
    <message>
        <source>调试器</source>
        <translation>Debugger</translation>
    </message>
    <message>
        <source>全部停止</source>
        <translation>Stop all</translation>
    </message>
    <message>
        <source>控制器未连接</source>
        <translation>Controller not connected</translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation>Controller connection failed</translation>
    </message>
    <message>
        <source>未检测到控制器类型！</source>
        <translation>Cannot detect controller type</translation>
    </message>
    <message>
        <source>控制器类型不一致,请切换控制器！</source>
        <translation>Inconsistent controller type, please switch the controller!</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>T</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>TRText</name>
    <message>
        <source>采集手势</source>
        <translation>Collect gesture</translation>
    </message>
    <message>
        <source>训练</source>
        <translation>Train</translation>
    </message>
    <message>
        <source>验证</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>数字识别验证</source>
        <translation>Verify digit recognition</translation>
    </message>
    <message>
        <source>汽车识别验证</source>
        <translation>Verify car recognition</translation>
    </message>
    <message>
        <source>设置相机IP</source>
        <translation>Set camera IP</translation>
    </message>
    <message>
        <source>设置摄像头类型</source>
        <translation>Set camera type</translation>
    </message>
    <message>
        <source>初始化背景</source>
        <translation>Initialise background</translation>
    </message>
    <message>
        <source>设置颜色</source>
        <translation>Set colour</translation>
    </message>
    <message>
        <source>设置线宽</source>
        <translation>Set line width</translation>
    </message>
    <message>
        <source>显示图像</source>
        <translation>Show image</translation>
    </message>
    <message>
        <source>绘制圆</source>
        <translation>Draw circle</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>image</translation>
    </message>
    <message>
        <source>圆心X</source>
        <translation>centre X</translation>
    </message>
    <message>
        <source>圆心Y</source>
        <translation>centre Y</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>radius</translation>
    </message>
    <message>
        <source>分割矩形</source>
        <translation>Split rectangle</translation>
    </message>
    <message>
        <source>左上X</source>
        <translation>top left X</translation>
    </message>
    <message>
        <source>左上Y</source>
        <translation>top left Y</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>width</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>height</translation>
    </message>
    <message>
        <source>点1X</source>
        <translation>point 1 X</translation>
    </message>
    <message>
        <source>点1Y</source>
        <translation>point 1 Y</translation>
    </message>
    <message>
        <source>点2X</source>
        <translation>point 2 X</translation>
    </message>
    <message>
        <source>点2Y</source>
        <translation>point 2 Y</translation>
    </message>
    <message>
        <source>点3X</source>
        <translation>point 3 X</translation>
    </message>
    <message>
        <source>点3Y</source>
        <translation>point 3 Y</translation>
    </message>
    <message>
        <source>绘制轮廓</source>
        <translation>Draw contours</translation>
    </message>
    <message>
        <source>阈值X</source>
        <translation>threshold X</translation>
    </message>
    <message>
        <source>阈值Y</source>
        <translation>threshold Y</translation>
    </message>
    <message>
        <source>精度</source>
        <translation>precision</translation>
    </message>
    <message>
        <source>绘制椭圆</source>
        <translation>Draw ellipse</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>width</translation>
    </message>
    <message>
        <source>高</source>
        <translation>height</translation>
    </message>
    <message>
        <source>椭圆旋转角度</source>
        <translation>rotation</translation>
    </message>
    <message>
        <source>椭圆起始角度</source>
        <translation>start angle</translation>
    </message>
    <message>
        <source>终止角度</source>
        <translation>end angle</translation>
    </message>
    <message>
        <source>填充多边形</source>
        <translation>Fill polygon</translation>
    </message>
    <message>
        <source>绘制直线</source>
        <translation>Draw line</translation>
    </message>
    <message>
        <source>起点X</source>
        <translation>start X</translation>
    </message>
    <message>
        <source>起点Y</source>
        <translation>start Y</translation>
    </message>
    <message>
        <source>终点X</source>
        <translation>end X</translation>
    </message>
    <message>
        <source>终点Y</source>
        <translation>end Y</translation>
    </message>
    <message>
        <source>绘制折线</source>
        <translation>Draw polyline</translation>
    </message>
    <message>
        <source>绘制文字</source>
        <translation>Draw text</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>text</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>font size</translation>
    </message>
    <message>
        <source>绘制矩形</source>
        <translation>Draw rectangle</translation>
    </message>
    <message>
        <source>左上点X</source>
        <translation>top left X</translation>
    </message>
    <message>
        <source>左上点Y</source>
        <translation>top left Y</translation>
    </message>
    <message>
        <source>右下点X</source>
        <translation>bottom right X</translation>
    </message>
    <message>
        <source>右下点Y</source>
        <translation>bottom right Y</translation>
    </message>
    <message>
        <source>加载图片</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <source>文件路径</source>
        <translation>file path</translation>
    </message>
    <message>
        <source>保存图像</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>从视频文件读取图像</source>
        <translation>Read image from video file</translation>
    </message>
    <message>
        <source>秒数</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>创建窗口</source>
        <translation>Create window</translation>
    </message>
    <message>
        <source>刷新窗口</source>
        <translation>Refresh window</translation>
    </message>
    <message>
        <source>皮肤检测</source>
        <translation>Skin detection</translation>
    </message>
    <message>
        <source>识别二维码</source>
        <translation>Read QR code</translation>
    </message>
    <message>
        <source>颜色过滤</source>
        <translation>Colour filter</translation>
    </message>
    <message>
        <source>获取宽度</source>
        <translation>Width of</translation>
    </message>
    <message>
        <source>获取高度</source>
        <translation>Height of</translation>
    </message>
    <message>
        <source>设置图像尺寸</source>
        <translation>Resize image</translation>
    </message>
    <message>
        <source>拆分通道</source>
        <translation>Split channels</translation>
    </message>
    <message>
        <source>合并通道</source>
        <translation>Merge channels</translation>
    </message>
    <message>
        <source>图像扩边</source>
        <translation>Add border</translation>
    </message>
    <message>
        <source>边框色</source>
        <translation>border colour</translation>
    </message>
    <message>
        <source>图像加法</source>
        <translation>Add images</translation>
    </message>
    <message>
        <source>图像减法</source>
        <translation>Subtract images</translation>
    </message>
    <message>
        <source>图像混合</source>
        <translation>Blend images</translation>
    </message>
    <message>
        <source>权重</source>
        <translation>weight</translation>
    </message>
    <message>
        <source>图像位与</source>
        <translation>Bitwise AND</translation>
    </message>
    <message>
        <source>图像位或</source>
        <translation>Bitwise OR</translation>
    </message>
    <message>
        <source>图像位非</source>
        <translation>Bitwise NOT</translation>
    </message>
    <message>
        <source>图像位异或</source>
        <translation>Bitwise XOR</translation>
    </message>
    <message>
        <source>颜色空间转换</source>
        <translation>Convert colour space</translation>
    </message>
    <message>
        <source>转换方式</source>
        <translation>conversion</translation>
    </message>
    <message>
        <source>图像颜色过滤</source>
        <translation>Filter image colour</translation>
    </message>
    <message>
        <source>创建矩阵</source>
        <translation>Create matrix</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>随机数数量</source>
        <translation>count of random numbers</translation>
    </message>
    <message>
        <source>创建算法</source>
        <translation>Create algorithm</translation>
    </message>
    <message>
        <source>使用散布式矩阵</source>
        <translation>use scatter matrix</translation>
    </message>
    <message>
        <source>显示矩阵</source>
        <translation>Show matrix</translation>
    </message>
    <message>
        <source>显示训练过程</source>
        <translation>Show training</translation>
    </message>
    <message>
        <source>训练数量</source>
        <translation>training count</translation>
    </message>
    <message>
        <source>显示步长</source>
        <translation>display step</translation>
    </message>
    <message>
        <source>动态显示</source>
        <translation>animate</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>line width</translation>
    </message>
    <message>
        <source>人脸注册</source>
        <translation>Register face</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>delay</translation>
    </message>
    <message>
        <source>人脸识别开始</source>
        <translation>Start face recognition</translation>
    </message>
    <message>
        <source>人脸识别结果</source>
        <translation>Face recognition result</translation>
    </message>
    <message>
        <source>手势识别开始</source>
        <translation>Start gesture recognition</translation>
    </message>
    <message>
        <source>手势识别结果</source>
        <translation>Gesture recognition result</translation>
    </message>
    <message>
        <source>为手势</source>
        <translation>is gesture</translation>
    </message>
    <message>
        <source>表情识别开始</source>
        <translation>Start emotion recognition</translation>
    </message>
    <message>
        <source>表情识别结果</source>
        <translation>Emotion recognition result</translation>
    </message>
    <message>
        <source>为表情</source>
        <translation>is emotion</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>资源</source>
        <translation>Resources</translation>
    </message>
    <message>
        <source>资源错误</source>
        <translation>resource error</translation>
    </message>
    <message>
        <source>Artisan</source>
        <translation>Artisan</translation>
    </message>
    <message>
        <source>泽沃积木编程</source>
        <translation>Zelvorine tessera</translation>
    </message>
    <message>
        <source>ZelvoRine Pavik</source>
        <translation>ZelvoRine Pavik</translation>
    </message>
    <message>
        <source>k_trans_version</source>
        <translation>en_v0.0.1</translation>
    </message>
    <message>
        <source>ZelvoRine_Tessera</source>
        <translation>ZelvoRine_Tessera</translation>
    </message>
    <message>
        <source>运动</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>声光</source>
        <translation>Sound &amp; Light</translation>
    </message>
    <message>
        <source>传感器</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>逻辑</source>
        <translation>Logic</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>自制积木</source>
        <translation>My Blocks</translation>
    </message>
    <message>
        <source>运算</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>数学</source>
        <translation>Math</translation>
    </message>
    <message>
        <source>变量</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>巡线</source>
        <translation>Patrol line</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>串行</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>事件</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>C代码</source>
        <translation>C Code</translation>
    </message>
    <message>
        <source>定义</source>
        <translation>define</translation>
    </message>
    <message>
        <source>否则</source>
        <translation>else</translation>
    </message>
    <message>
        <source>设置电机</source>
        <translation>set motor</translation>
    </message>
    <message>
        <source>动力</source>
        <translation>power</translation>
    </message>
    <message>
        <source>电机</source>
        <translation>motor</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>time</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>反转电机</source>
        <translation>reverse motor</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>angle</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>转动</source>
        <translation>rotate for</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>run for</translation>
    </message>
    <message>
        <source>度</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>圈</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>编码器</source>
        <translation>encoder</translation>
    </message>
    <message>
        <source>停止电机</source>
        <translation>stop motor</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>move</translation>
    </message>
    <message>
        <source>停止移动</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>左转</source>
        <translation>Turn left</translation>
    </message>
    <message>
        <source>右转</source>
        <translation>Turn right</translation>
    </message>
    <message>
        <source>播放动作</source>
        <translation>Play action</translation>
    </message>
    <message>
        <source>退出动作页</source>
        <translation>Exit action page</translation>
    </message>
    <message>
        <source>停止动作页</source>
        <translation>Stop action page</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>display</translation>
    </message>
    <message>
        <source>指示灯端口</source>
        <translation>indicator light port</translation>
    </message>
    <message>
        <source>电磁铁端口</source>
        <translation>electromagnet port</translation>
    </message>
    <message>
        <source>情感屏 表情</source>
        <translation>emotion screen expression</translation>
    </message>
    <message>
        <source>左眼端口</source>
        <translation>left eye port</translation>
    </message>
    <message>
        <source>右眼端口</source>
        <translation>right eye port</translation>
    </message>
    <message>
        <source>关闭情感屏 表情</source>
        <translation>clear emotion screen expressions</translation>
    </message>
    <message>
        <source>情感屏 符号</source>
        <translation>emotion screen symbols</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>port</translation>
    </message>
    <message>
        <source>情感屏 自定义</source>
        <translation>emotion screen customization</translation>
    </message>
    <message>
        <source>关闭情感屏</source>
        <translation>clear emotion screen</translation>
    </message>
    <message>
        <source>读数</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>录音机</source>
        <translation>recorder</translation>
    </message>
    <message>
        <source>播放录音</source>
        <translation>play recorded audio</translation>
    </message>
    <message>
        <source>设置舵机角度模式 ID</source>
        <translation>set up steering gear angle mode ID</translation>
    </message>
    <message>
        <source>设置舵机旋转模式 ID</source>
        <translation>set up steering gear rotation mode ID</translation>
    </message>
    <message>
        <source>速度值</source>
        <translation>speed</translation>
    </message>
    <message>
        <source>角度值</source>
        <translation>angle</translation>
    </message>
    <message>
        <source>恢复舵机力矩</source>
        <translation>restore steering torque</translation>
    </message>
    <message>
        <source>读取舵机ID</source>
        <translation>Read the steering ID</translation>
    </message>
    <message>
        <source>修改舵机ID</source>
        <translation>Modify the steering ID</translation>
    </message>
    <message>
        <source>播放声音</source>
        <translation>play sound</translation>
    </message>
    <message>
        <source>数码管</source>
        <translation>digital tube</translation>
    </message>
    <message>
        <source>数码管比分显示</source>
        <translation>digital tube score display</translation>
    </message>
    <message>
        <source>清空数码管</source>
        <translation>clear digital tube</translation>
    </message>
    <message>
        <source>屏幕显示</source>
        <translation>screen display</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>clear screen</translation>
    </message>
    <message>
        <source>彩色LED</source>
        <translation>color LED</translation>
    </message>
    <message>
        <source>环境光端口</source>
        <translation>ambient light port</translation>
    </message>
    <message>
        <source>的值</source>
        <translation>value</translation>
    </message>
    <message>
        <source>单灰度</source>
        <translation>single grayscale</translation>
    </message>
    <message>
        <source>探测值</source>
        <translation>detected value</translation>
    </message>
    <message>
        <source>温度传感器端口</source>
        <translation>temperature sensor port</translation>
    </message>
    <message>
        <source>的温度</source>
        <translation>s temperature</translation>
    </message>
    <message>
        <source>火焰传感器端口</source>
        <translation>flame sensor port</translation>
    </message>
    <message>
        <source>麦克风端口</source>
        <translation>microphone port</translation>
    </message>
    <message>
        <source>红外测距传感器端口</source>
        <translation>infrared ranging sensor port</translation>
    </message>
    <message>
        <source>红外测距传感器</source>
        <translation>infrared ranging sensor</translation>
    </message>
    <message>
        <source>探测距离</source>
        <translation>detect distance</translation>
    </message>
    <message>
        <source>触碰开关</source>
        <translation>touch switch</translation>
    </message>
    <message>
        <source>被按下</source>
        <translation>pressed</translation>
    </message>
    <message>
        <source>磁敏传感器端口</source>
        <translation>magnetic sensor port</translation>
    </message>
    <message>
        <source>磁敏</source>
        <translation>magnetic</translation>
    </message>
    <message>
        <source>检测到磁场</source>
        <translation>magnetic field detected</translation>
    </message>
    <message>
        <source>控制器按键</source>
        <translation>controller button</translation>
    </message>
    <message>
        <source>定时器当前值</source>
        <translation>current timer value</translation>
    </message>
    <message>
        <source>时间复位</source>
        <translation>reset timer</translation>
    </message>
    <message>
        <source>音量检测 端口</source>
        <translation>volume detection port</translation>
    </message>
    <message>
        <source>电机编码器 端口</source>
        <translation>motor encoder port</translation>
    </message>
    <message>
        <source>重置电机编码器 端口</source>
        <translation>reset motor encoder port</translation>
    </message>
    <message>
        <source>集成灰度 端口 5 </source>
        <translation>integrated grayscale port 5 </translation>
    </message>
    <message>
        <source>集成灰度 </source>
        <translation>integrated grayscale </translation>
    </message>
    <message>
        <source>通道</source>
        <translation>channel</translation>
    </message>
    <message>
        <source>湿度传感器端口</source>
        <translation>humidity sensor port</translation>
    </message>
    <message>
        <source>超声传感器端口</source>
        <translation>ultrasonic sensor port</translation>
    </message>
    <message>
        <source>重复执行</source>
        <translation>repeat</translation>
    </message>
    <message>
        <source>k_repeat_forever</source>
        <translation>repeat forever</translation>
    </message>
    <message>
        <source>条件循环</source>
        <translation>conditional loop</translation>
    </message>
    <message>
        <source>重复执行直到</source>
        <translation>repeat until</translation>
    </message>
    <message>
        <source>次</source>
        <translation>times</translation>
    </message>
    <message>
        <source>如果</source>
        <translation>if</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>then</translation>
    </message>
    <message>
        <source>那么</source>
        <translation>then</translation>
    </message>
    <message>
        <source>停止重复执行</source>
        <translation>break</translation>
    </message>
    <message>
        <source>等待</source>
        <translation>wait</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>secs.</translation>
    </message>
    <message>
        <source>等待直到</source>
        <translation>wait until</translation>
    </message>
    <message>
        <source>如果满足</source>
        <translation>if</translation>
    </message>
    <message>
        <source>不等于</source>
        <translation>not equal</translation>
    </message>
    <message>
        <source>与</source>
        <translation>and</translation>
    </message>
    <message>
        <source>或</source>
        <translation>or</translation>
    </message>
    <message>
        <source>不成立</source>
        <translation>not</translation>
    </message>
    <message>
        <source>在</source>
        <translation>pick random from</translation>
    </message>
    <message>
        <source>和</source>
        <translation>to</translation>
    </message>
    <message>
        <source>之间取随机数</source>
        <translation> </translation>
    </message>
    <message>
        <source>除以</source>
        <translation>mod</translation>
    </message>
    <message>
        <source>的余数</source>
        <translation> </translation>
    </message>
    <message>
        <source>四舍五入</source>
        <translation>round</translation>
    </message>
    <message>
        <source>数字输入端口</source>
        <translation>digital input port</translation>
    </message>
    <message>
        <source>数字输出端口</source>
        <translation>digital output port</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>status</translation>
    </message>
    <message>
        <source>模拟输入端口</source>
        <translation>analog input port</translation>
    </message>
    <message>
        <source>读取EEPROM数据地址</source>
        <translation>read EEPROM data address</translation>
    </message>
    <message>
        <source>写入EEPROM数据地址</source>
        <translation>write to EEPROM data address</translation>
    </message>
    <message>
        <source>写入数据</source>
        <translation>write data</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>图像识别</source>
        <translation>image recognition</translation>
    </message>
    <message>
        <source>识别</source>
        <translation>recognition</translation>
    </message>
    <message>
        <source>为图像</source>
        <translation>is</translation>
    </message>
    <message>
        <source>语音识别</source>
        <translation>voice recognition</translation>
    </message>
    <message>
        <source>为语音</source>
        <translation>is</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>initialize</translation>
    </message>
    <message>
        <source>左电机</source>
        <translation>left motor</translation>
    </message>
    <message>
        <source>右电机</source>
        <translation>right motor</translation>
    </message>
    <message>
        <source>地面灰度</source>
        <translation>ground grayscale</translation>
    </message>
    <message>
        <source>单灰度端口</source>
        <translation>single grayscale port</translation>
    </message>
    <message>
        <source>集成灰度端口</source>
        <translation>integrated grayscale port</translation>
    </message>
    <message>
        <source>黑白检测</source>
        <translation>black and white detection</translation>
    </message>
    <message>
        <source>巡线 速度</source>
        <translation>patrol line speed</translation>
    </message>
    <message>
        <source>巡线路口</source>
        <translation>patrol line intersections</translation>
    </message>
    <message>
        <source>巡线速度</source>
        <translation>patrol line speed</translation>
    </message>
    <message>
        <source>冲过路口时间</source>
        <translation>rush through intersection time</translation>
    </message>
    <message>
        <source>左侧</source>
        <translation>left</translation>
    </message>
    <message>
        <source>右侧</source>
        <translation>right</translation>
    </message>
    <message>
        <source>中间</source>
        <translation>middle</translation>
    </message>
    <message>
        <source>T字/十字路口</source>
        <translation>T/Cross intersection</translation>
    </message>
    <message>
        <source>巡线计时</source>
        <translation>patrol line</translation>
    </message>
    <message>
        <source>按时巡线时间</source>
        <translation>for</translation>
    </message>
    <message>
        <source>转弯</source>
        <translation>turn</translation>
    </message>
    <message>
        <source>左电机速度</source>
        <translation>left motor speed</translation>
    </message>
    <message>
        <source>右电机速度</source>
        <translation>right motor speed</translation>
    </message>
    <message>
        <source>启动电机</source>
        <translation>start motor</translation>
    </message>
    <message>
        <source>启动按钮</source>
        <translation>start button</translation>
    </message>
    <message>
        <source>灰度类型</source>
        <translation>Grayscale type</translation>
    </message>
    <message>
        <source>全向轮</source>
        <translation>omni-wheel</translation>
    </message>
    <message>
        <source>全向移动</source>
        <translation>omni-wheel move</translation>
    </message>
    <message>
        <source>面向</source>
        <translation>towards</translation>
    </message>
    <message>
        <source>角度移动</source>
        <translation>degree</translation>
    </message>
    <message>
        <source>全向转动</source>
        <translation>omni-wheel turn</translation>
    </message>
    <message>
        <source>停止全向移动</source>
        <translation>stop omni-wheel move</translation>
    </message>
    <message>
        <source>麦轮全向移动</source>
        <translation>Mecanum wheel omnidirectional move</translation>
    </message>
    <message>
        <source>麦轮转动</source>
        <translation>Mecanum wheel rotation</translation>
    </message>
    <message>
        <source>主程序</source>
        <translation>main</translation>
    </message>
    <message>
        <source>设置变量</source>
        <translation>set</translation>
    </message>
    <message>
        <source>为</source>
        <translation>to</translation>
    </message>
    <message>
        <source>k_var</source>
        <translation>variables</translation>
    </message>
    <message>
        <source>增加</source>
        <translation>by</translation>
    </message>
    <message>
        <source>左眼</source>
        <translation>left eye</translation>
    </message>
    <message>
        <source>右眼</source>
        <translation>right eye</translation>
    </message>
    <message>
        <source>当程序执行</source>
        <translation>when program execute</translation>
    </message>
    <message>
        <source>集成灰度</source>
        <translation>integrated grayscale</translation>
    </message>
    <message>
        <source>检测到</source>
        <translation>detected</translation>
    </message>
    <message>
        <source>单灰度检测到</source>
        <translation>single grayscale detected</translation>
    </message>
    <message>
        <source>红外端口</source>
        <translation>infrared port</translation>
    </message>
    <message>
        <source>检测到障碍物</source>
        <translation>obstacles detected</translation>
    </message>
    <message>
        <source>遥控器按键</source>
        <translation>remote control button</translation>
    </message>
    <message>
        <source>颜色传感器</source>
        <translation>Color sensor</translation>
    </message>
    <message>
        <source>设置LED灯</source>
        <translation>set LED lights</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>color</translation>
    </message>
    <message>
        <source>关闭LED灯</source>
        <translation>turn off LED</translation>
    </message>
    <message>
        <source>当触碰开关被按下 端口</source>
        <translation>when touch switch is pressed port</translation>
    </message>
    <message>
        <source>当红外检测到障碍物 端口</source>
        <translation>When the infrared detects the obstacle port</translation>
    </message>
    <message>
        <source>当超声检测到障碍物 端口</source>
        <translation>When ultrasound detects an obstacle port</translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>音符</source>
        <translation>musical note</translation>
    </message>
    <message>
        <source>音高</source>
        <translation>pitch</translation>
    </message>
    <message>
        <source>音长</source>
        <translation>duration</translation>
    </message>
    <message>
        <source>平板</source>
        <translation>pad</translation>
    </message>
    <message>
        <source>当</source>
        <translation>when</translation>
    </message>
    <message>
        <source>被点击</source>
        <translation>clicked</translation>
    </message>
    <message>
        <source>当平板</source>
        <translation>when pad</translation>
    </message>
    <message>
        <source>当平板摇晃</source>
        <translation>when pad shakes</translation>
    </message>
    <message>
        <source>当音量</source>
        <translation>when volume</translation>
    </message>
    <message>
        <source>调试</source>
        <translation>debug</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>设置外接电机</source>
        <translation>set external motor</translation>
    </message>
    <message>
        <source>关闭外接电机</source>
        <translation>turn off the external motor</translation>
    </message>
    <message>
        <source>设置主控灯光</source>
        <translation>set controller lights</translation>
    </message>
    <message>
        <source>设置超声传感器灯光</source>
        <translation>set ultrasonic sensor light</translation>
    </message>
    <message>
        <source>超声检测距离</source>
        <translation>ultrasonic detection distance</translation>
    </message>
    <message>
        <source>超声检测到障碍物</source>
        <translation>obstacles detected by ultrasonic</translation>
    </message>
    <message>
        <source>移动时间</source>
        <translation>move time</translation>
    </message>
    <message>
        <source>移动距离</source>
        <translation>move distance</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>speed</translation>
    </message>
    <message>
        <source>设置编码电机</source>
        <translation>set encoder motor</translation>
    </message>
    <message>
        <source>设置直流电机</source>
        <translation>set DC motor</translation>
    </message>
    <message>
        <source>设置智能舵机</source>
        <translation>set intelligent steering gear</translation>
    </message>
    <message>
        <source>为新ID</source>
        <translation>to new ID</translation>
    </message>
    <message>
        <source>设置舵机</source>
        <translation>set the steering gear</translation>
    </message>
    <message>
        <source>快速设置舵机</source>
        <translation>quickly set the steering gear</translation>
    </message>
    <message>
        <source>设置步进电机</source>
        <translation>set stepper motor</translation>
    </message>
    <message>
        <source>步</source>
        <translation>step</translation>
    </message>
    <message>
        <source>设置电磁铁</source>
        <translation>set electromagnet</translation>
    </message>
    <message>
        <source>设置数字输出</source>
        <translation>set digital output</translation>
    </message>
    <message>
        <source>设置情感屏</source>
        <translation>set emotion screen</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>symbol</translation>
    </message>
    <message>
        <source>自定义情感屏</source>
        <translation>custom emotion screen</translation>
    </message>
    <message>
        <source>设置数码管</source>
        <translation>set digital tube</translation>
    </message>
    <message>
        <source>设置集成LED</source>
        <translation>set integrated LED</translation>
    </message>
    <message>
        <source>灯珠编号</source>
        <translation>lamp number</translation>
    </message>
    <message>
        <source>设置LED灯带</source>
        <translation>set LED light strip</translation>
    </message>
    <message>
        <source>设置蜂鸣器</source>
        <translation>set beep</translation>
    </message>
    <message>
        <source>气体传感器</source>
        <translation>gas sensor</translation>
    </message>
    <message>
        <source>红外接收器</source>
        <translation>infrared receiver</translation>
    </message>
    <message>
        <source>人体红外传感器</source>
        <translation>human infrared sensor</translation>
    </message>
    <message>
        <source>检测到人</source>
        <translation>detects a person</translation>
    </message>
    <message>
        <source>电位器</source>
        <translation>potentiometer</translation>
    </message>
    <message>
        <source>蓝牙接收器</source>
        <translation>bluetooth receiver</translation>
    </message>
    <message>
        <source>蓝牙手柄</source>
        <translation>bluetooth handle</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>key</translation>
    </message>
    <message>
        <source>遥杆传感器</source>
        <translation>remote rod sensor</translation>
    </message>
    <message>
        <source>轴</source>
        <translation>axis</translation>
    </message>
    <message>
        <source>X轴</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Y轴</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>触摸开关</source>
        <translation>touch button</translation>
    </message>
    <message>
        <source>touch switch</source>
        <translation>touch switch</translation>
    </message>
    <message>
        <source>按键开关</source>
        <translation>button switch</translation>
    </message>
    <message>
        <source>陀螺仪传感器</source>
        <translation>gyroscope sensor</translation>
    </message>
    <message>
        <source>限位开关</source>
        <translation>limit switch</translation>
    </message>
    <message>
        <source>水温传感器</source>
        <translation>water temperature sensor</translation>
    </message>
    <message>
        <source>模拟输入</source>
        <translation>analog input</translation>
    </message>
    <message>
        <source>线路灰度值</source>
        <translation>line gray value</translation>
    </message>
    <message>
        <source>背景灰度值</source>
        <translation>background gray value</translation>
    </message>
    <message>
        <source>激光测距</source>
        <translation>Laser ranging</translation>
    </message>
    <message>
        <source>陀螺仪角度</source>
        <translation>Gyroscope angle</translation>
    </message>
    <message>
        <source>音量检测</source>
        <translation>Volume detection</translation>
    </message>
    <message>
        <source>设置头部电机</source>
        <translation>Set head motor</translation>
    </message>
    <message>
        <source>设置前部灯光</source>
        <translation>Set front light</translation>
    </message>
    <message>
        <source>获取当前动作页执行状态</source>
        <translation>State of the running action page</translation>
    </message>
    <message>
        <source>控制器按钮已按下</source>
        <translation>Controller button pressed</translation>
    </message>
    <message>
        <source>AI初始化</source>
        <translation>AI initialization</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>threshold</translation>
    </message>
    <message>
        <source>道路宽度</source>
        <translation>road width</translation>
    </message>
    <message>
        <source>基准线</source>
        <translation>baseline</translation>
    </message>
    <message>
        <source>AI巡路到人行道</source>
        <translation>AI patrol lane to crosswalk</translation>
    </message>
    <message>
        <source>人行道</source>
        <translation>crosswalk</translation>
    </message>
    <message>
        <source>冲过人行道时间</source>
        <translation>cross the crosswalk for time</translation>
    </message>
    <message>
        <source>AI巡路计时</source>
        <translation>AI patrol lane timing</translation>
    </message>
    <message>
        <source>AI巡路转弯</source>
        <translation>AI patrol lane turning</translation>
    </message>
    <message>
        <source>偏移值</source>
        <translation>offset value</translation>
    </message>
    <message>
        <source>AI巡路</source>
        <translation>AI patrol lane</translation>
    </message>
    <message>
        <source>AI巡线到路口</source>
        <translation>AI patrol line to intersection</translation>
    </message>
    <message>
        <source>AI巡线计时</source>
        <translation>AI patrol line timing</translation>
    </message>
    <message>
        <source>AI巡线转弯</source>
        <translation>AI patrol line turning</translation>
    </message>
    <message>
        <source>AI巡线</source>
        <translation>AI patrol line</translation>
    </message>
    <message>
        <source>AI视觉</source>
        <translation>AI Vision</translation>
    </message>
    <message>
        <source>人脸识别</source>
        <translation>face recognition</translation>
    </message>
    <message>
        <source>学习识别</source>
        <translation>learning recognition</translation>
    </message>
    <message>
        <source>卡片识别</source>
        <translation>card recognition</translation>
    </message>
    <message>
        <source>灯光</source>
        <translation>lighting</translation>
    </message>
    <message>
        <source>正转</source>
        <translation>foreward</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>reverse</translation>
    </message>
    <message>
        <source>顺时针</source>
        <translation>CW</translation>
    </message>
    <message>
        <source>逆时针</source>
        <translation>CCW</translation>
    </message>
    <message>
        <source>第一行</source>
        <translation>first line</translation>
    </message>
    <message>
        <source>第二行</source>
        <translation>second line</translation>
    </message>
    <message>
        <source>第三行</source>
        <translation>third line</translation>
    </message>
    <message>
        <source>第四行</source>
        <translation>fourth line</translation>
    </message>
    <message>
        <source>第五行</source>
        <translation>fifth line</translation>
    </message>
    <message>
        <source>第六行</source>
        <translation>sixth line</translation>
    </message>
    <message>
        <source>第七行</source>
        <translation>seventh line</translation>
    </message>
    <message>
        <source>第八行</source>
        <translation>eighth line</translation>
    </message>
    <message>
        <source>开</source>
        <translation>on</translation>
    </message>
    <message>
        <source>关</source>
        <translation>off</translation>
    </message>
    <message>
        <source>吸附</source>
        <translation>absorption</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>break off</translation>
    </message>
    <message>
        <source>Enter键</source>
        <translation>Enter key</translation>
    </message>
    <message>
        <source>左键</source>
        <translation>Left key</translation>
    </message>
    <message>
        <source>右键</source>
        <translation>Right key</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>all</translation>
    </message>
    <message>
        <source>大眼睛</source>
        <translation>Big eyes</translation>
    </message>
    <message>
        <source>微笑</source>
        <translation>Smile</translation>
    </message>
    <message>
        <source>悲伤</source>
        <translation>Sad</translation>
    </message>
    <message>
        <source>调皮</source>
        <translation>naughty</translation>
    </message>
    <message>
        <source>惊讶</source>
        <translation>surprised</translation>
    </message>
    <message>
        <source>发怒</source>
        <translation>Anger</translation>
    </message>
    <message>
        <source>流泪</source>
        <translation>Shed tears</translation>
    </message>
    <message>
        <source>贪财</source>
        <translation>Greedy</translation>
    </message>
    <message>
        <source>心动</source>
        <translation>Beckoning</translation>
    </message>
    <message>
        <source>愤怒</source>
        <translation>Rage</translation>
    </message>
    <message>
        <source>晕</source>
        <translation>Dizzy</translation>
    </message>
    <message>
        <source>冷酷</source>
        <translation>Grim</translation>
    </message>
    <message>
        <source>打招呼</source>
        <translation>Greet</translation>
    </message>
    <message>
        <source>动物</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>钢琴</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>交通工具</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>情绪</source>
        <translation>Emotion</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>你好</source>
        <translation>Hello</translation>
    </message>
    <message>
        <source>欢迎</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>谢谢</source>
        <translation>Thank you</translation>
    </message>
    <message>
        <source>请多关照</source>
        <translation>Please be concerned</translation>
    </message>
    <message>
        <source>再见</source>
        <translation>Bye bye</translation>
    </message>
    <message>
        <source>鸭</source>
        <translation>Duck</translation>
    </message>
    <message>
        <source>鸟</source>
        <translation>Bird</translation>
    </message>
    <message>
        <source>马-奔跑</source>
        <translation>Horse running</translation>
    </message>
    <message>
        <source>羊咩</source>
        <translation>Sheep</translation>
    </message>
    <message>
        <source>猫</source>
        <translation>Cat</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>Dog</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Cattle</translation>
    </message>
    <message>
        <source>恐龙</source>
        <translation>Dinosaur</translation>
    </message>
    <message>
        <source>公鸡</source>
        <translation>Cock</translation>
    </message>
    <message>
        <source>飞机</source>
        <translation>Aircraft</translation>
    </message>
    <message>
        <source>直升机</source>
        <translation>Helicopter</translation>
    </message>
    <message>
        <source>汽车喇叭</source>
        <translation>Car horn</translation>
    </message>
    <message>
        <source>汽车发动</source>
        <translation>Car engine sound</translation>
    </message>
    <message>
        <source>开炮</source>
        <translation>Artillery</translation>
    </message>
    <message>
        <source>坦克</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>刹车</source>
        <translation>Brake sound</translation>
    </message>
    <message>
        <source>心跳</source>
        <translation>Heartbeat</translation>
    </message>
    <message>
        <source>大笑</source>
        <translation>Laugh</translation>
    </message>
    <message>
        <source>哇呜</source>
        <translation>Wow</translation>
    </message>
    <message>
        <source>口哨</source>
        <translation>Whistling</translation>
    </message>
    <message>
        <source>按键音</source>
        <translation>Key tone</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>abs</translation>
    </message>
    <message>
        <source>向下取整</source>
        <translation>floor</translation>
    </message>
    <message>
        <source>向上取整</source>
        <translation>ceiling</translation>
    </message>
    <message>
        <source>平方根</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>asin</source>
        <translation>asin</translation>
    </message>
    <message>
        <source>acos</source>
        <translation>acos</translation>
    </message>
    <message>
        <source>atan</source>
        <translation>atan</translation>
    </message>
    <message>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>e ^</source>
        <translation>e ^</translation>
    </message>
    <message>
        <source>10 ^</source>
        <translation>10 ^</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>水果</source>
        <translation>Fruits</translation>
    </message>
    <message>
        <source>生肖</source>
        <translation>Zodiac</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Rabbit</translation>
    </message>
    <message>
        <source>右掉头</source>
        <translation>Turn round right</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>Goat</translation>
    </message>
    <message>
        <source>左掉头</source>
        <translation>Turn round left</translation>
    </message>
    <message>
        <source>桃子</source>
        <translation>Peach</translation>
    </message>
    <message>
        <source>梨</source>
        <translation>Pear</translation>
    </message>
    <message>
        <source>樱桃</source>
        <translation>Cherry</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>Pig</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>Monkey</translation>
    </message>
    <message>
        <source>老虎</source>
        <translation>Tiger</translation>
    </message>
    <message>
        <source>老鼠</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>苹果</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>蛇</source>
        <translation>Snake</translation>
    </message>
    <message>
        <source>香蕉</source>
        <translation>Banana</translation>
    </message>
    <message>
        <source>马</source>
        <translation>Horse</translation>
    </message>
    <message>
        <source>鸡</source>
        <translation>Chicken</translation>
    </message>
    <message>
        <source>龙</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Start-up</translation>
    </message>
    <message>
        <source>唱首歌</source>
        <translation>Sing a song</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>请关灯</source>
        <translation>Turn off</translation>
    </message>
    <message>
        <source>请开灯</source>
        <translation>Turn on</translation>
    </message>
    <message>
        <source>跳支舞</source>
        <translation>Dance</translation>
    </message>
    <message>
        <source>转圈</source>
        <translation>Turn around</translation>
    </message>
    <message>
        <source>向左倾斜</source>
        <translation>Tilt left</translation>
    </message>
    <message>
        <source>向右倾斜</source>
        <translation>Tilt right</translation>
    </message>
    <message>
        <source>向上倾斜</source>
        <translation>slope up</translation>
    </message>
    <message>
        <source>向下倾斜</source>
        <translation>slope down</translation>
    </message>
    <message>
        <source>黑线</source>
        <translation>black</translation>
    </message>
    <message>
        <source>白线</source>
        <translation>white</translation>
    </message>
    <message>
        <source>音乐</source>
        <translation>music</translation>
    </message>
    <message>
        <source>警报声</source>
        <translation>alarm sounds</translation>
    </message>
    <message>
        <source>天空之城</source>
        <translation>Castle in the Sky</translation>
    </message>
    <message>
        <source>土耳其进行曲</source>
        <translation>Turkey March</translation>
    </message>
    <message>
        <source>爸爸在哪儿</source>
        <translation>Where is Dad going</translation>
    </message>
    <message>
        <source>少先队队歌</source>
        <translation>Young Pioneer Song</translation>
    </message>
    <message>
        <source>新年好</source>
        <translation>Happy New Year</translation>
    </message>
    <message>
        <source>生日快乐歌</source>
        <translation>Happy Birthday Song</translation>
    </message>
    <message>
        <source>警车</source>
        <translation>Police car</translation>
    </message>
    <message>
        <source>救护车</source>
        <translation>Ambulance</translation>
    </message>
    <message>
        <source>消防车</source>
        <translation>Fire engine</translation>
    </message>
    <message>
        <source>开机音</source>
        <translation>Boot tone</translation>
    </message>
    <message>
        <source>闹铃</source>
        <translation>Alarm clock</translation>
    </message>
    <message>
        <source>长按音</source>
        <translation>Long press sound</translation>
    </message>
    <message>
        <source>哆啦咪</source>
        <translation>Dorami</translation>
    </message>
    <message>
        <source>剪刀</source>
        <translation>Scissor</translation>
    </message>
    <message>
        <source>石头</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>布</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>大拇指</source>
        <translation>Thumb</translation>
    </message>
    <message>
        <source>key 0</source>
        <translation>key 0</translation>
    </message>
    <message>
        <source>key 1</source>
        <translation>key 1</translation>
    </message>
    <message>
        <source>key 2</source>
        <translation>key 2</translation>
    </message>
    <message>
        <source>key 3</source>
        <translation>key 3</translation>
    </message>
    <message>
        <source>key 4</source>
        <translation>key 4</translation>
    </message>
    <message>
        <source>key 5</source>
        <translation>key 5</translation>
    </message>
    <message>
        <source>key 6</source>
        <translation>key 6</translation>
    </message>
    <message>
        <source>key 7</source>
        <translation>key 7</translation>
    </message>
    <message>
        <source>key 8</source>
        <translation>key 8</translation>
    </message>
    <message>
        <source>key 9</source>
        <translation>key 9</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>red</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>green</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>橙色</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>USB摄像头</source>
        <translation>USB camera</translation>
    </message>
    <message>
        <source>海康摄像头</source>
        <translation>Hikvision camera</translation>
    </message>
    <message>
        <source>泽沃摄像头</source>
        <translation>ZelvoRine camera</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>black</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>gray</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>white</translation>
    </message>
    <message>
        <source>青色</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>数字1</source>
        <translation>number 1</translation>
    </message>
    <message>
        <source>数字5</source>
        <translation>number 5</translation>
    </message>
    <message>
        <source>拳头</source>
        <translation>fist</translation>
    </message>
    <message>
        <source>祈祷</source>
        <translation>pray</translation>
    </message>
    <message>
        <source>作揖</source>
        <translation>bow</translation>
    </message>
    <message>
        <source>作别</source>
        <translation>bye</translation>
    </message>
    <message>
        <source>单手比心</source>
        <translation>finger heart</translation>
    </message>
    <message>
        <source>点赞</source>
        <translation>like</translation>
    </message>
    <message>
        <source>Diss</source>
        <translation>Diss</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>掌心向上</source>
        <translation>palms up</translation>
    </message>
    <message>
        <source>双手比心1</source>
        <translation>two hands finger heart 1</translation>
    </message>
    <message>
        <source>双手比心2</source>
        <translation>two hands finger heart 2</translation>
    </message>
    <message>
        <source>双手比心3</source>
        <translation>two hands finger heart 3</translation>
    </message>
    <message>
        <source>数字2</source>
        <translation>number 2</translation>
    </message>
    <message>
        <source>数字3</source>
        <translation>number 3</translation>
    </message>
    <message>
        <source>数字4</source>
        <translation>number 4</translation>
    </message>
    <message>
        <source>数字6</source>
        <translation>number 6</translation>
    </message>
    <message>
        <source>数字7</source>
        <translation>number 7</translation>
    </message>
    <message>
        <source>数字8</source>
        <translation>number 8</translation>
    </message>
    <message>
        <source>数字9</source>
        <translation>number 9</translation>
    </message>
    <message>
        <source>竖中指</source>
        <translation>one-finger salute</translation>
    </message>
    <message>
        <source>厌恶</source>
        <translation>disgust</translation>
    </message>
    <message>
        <source>恐惧</source>
        <translation>horror</translation>
    </message>
    <message>
        <source>高兴</source>
        <translation>happy</translation>
    </message>
    <message>
        <source>伤心</source>
        <translation>sad</translation>
    </message>
    <message>
        <source>无表情</source>
        <translation>expressionless</translation>
    </message>
    <message>
        <source>撅嘴</source>
        <translation>pout</translation>
    </message>
    <message>
        <source>鬼脸</source>
        <translation>grimace</translation>
    </message>
    <message>
        <source>第一人行道</source>
        <translation>First crosswalk</translation>
    </message>
    <message>
        <source>第二人行道</source>
        <translation>Second crosswalk</translation>
    </message>
    <message>
        <source>巡路</source>
        <translation>Patrol lane</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>置信度</source>
        <translation>Confidence</translation>
    </message>
    <message>
        <source>字符串长度不能大于</source>
        <translation>String length cannot be greater than</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>value</translation>
    </message>
    <message>
        <source>字符串</source>
        <translation>string</translation>
    </message>
    <message>
        <source>编码器值864为一圈</source>
        <translation>Encoder value 864 is one circle</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save the file</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>文件已修改，是否保存</source>
        <translation>The file has been modified, save it?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open the file</translation>
    </message>
    <message>
        <source>最近文档</source>
        <translation>Recent document</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>例程</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>接口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>锂电池</source>
        <translation>lithium battery</translation>
    </message>
    <message>
        <source>干电池</source>
        <translation>dry battery</translation>
    </message>
    <message>
        <source>编程窗口</source>
        <translation>Programming window</translation>
    </message>
    <message>
        <source>切换到tessera</source>
        <translation>Switch to tessera</translation>
    </message>
    <message>
        <source>程序名:</source>
        <translation>Program name:</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>全局变量</source>
        <translation>global variable</translation>
    </message>
    <message>
        <source>函数</source>
        <translation>function</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>application</translation>
    </message>
    <message>
        <source>读取文件失败 %1:
%2.</source>
        <translation>Failed to read file%1:
%2.</translation>
    </message>
    <message>
        <source>文件保存失败 %1:
%2.</source>
        <translation>File save failed%1:
%2.</translation>
    </message>
    <message>
        <source>C代码对照</source>
        <translation>C code</translation>
    </message>
    <message>
        <source>切换到C代码编辑</source>
        <translation>Switch to C code editor</translation>
    </message>
    <message>
        <source>Python代码对照</source>
        <translation>Python code</translation>
    </message>
    <message>
        <source>切换到Python代码编辑</source>
        <translation>Switch to Python code editor</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>重置缩放</source>
        <translation>Zoom reset</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>返回主程序</source>
        <translation>Return to main</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>新建并行任务</source>
        <translation>New Parallel Tasks</translation>
    </message>
    <message>
        <source>删除当前子程序</source>
        <translation>Delete current subprogram</translation>
    </message>
    <message>
        <source>检测软件更新</source>
        <translation>Software update detection</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>option</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>confirm</translation>
    </message>
    <message>
        <source>添加一个数字参数</source>
        <translation>Add a numeric parameter</translation>
    </message>
    <message>
        <source>添加一个字符串参数</source>
        <translation>Add a string parameter</translation>
    </message>
    <message>
        <source>添加一个布尔参数</source>
        <translation>Add a bool parameter</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>text</translation>
    </message>
    <message>
        <source>添加文本标签</source>
        <translation>Add text labels</translation>
    </message>
    <message>
        <source>参数名不能为空</source>
        <translation>Parameter name cannot be empty.</translation>
    </message>
    <message>
        <source>不能包含空白字符</source>
        <translation>Cannot contain blank characters.</translation>
    </message>
    <message>
        <source>参数名只能包含字母，数字，下划线</source>
        <translation>Parameter name can only contain letters, numbers, and underlines.</translation>
    </message>
    <message>
        <source>函数名只能包含字母，数字，下划线</source>
        <translation>Function name can only contain letters, numbers, and underlines.</translation>
    </message>
    <message>
        <source>参数名首字母不能是数字</source>
        <translation>Initials of parameter names cannot be numbers.</translation>
    </message>
    <message>
        <source>函数名首字母不能是数字</source>
        <translation>Initials of a function name cannot be numbers.</translation>
    </message>
    <message>
        <source>函数名不能为空</source>
        <translation>Function name cannot be empty.</translation>
    </message>
    <message>
        <source>文本不能为空</source>
        <translation>Text can not be empty.</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>paste</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>复制粘贴</source>
        <translation>copy and paste</translation>
    </message>
    <message>
        <source>添加注释</source>
        <translation>add comment</translation>
    </message>
    <message>
        <source>连接控制器....</source>
        <translation>Connect controller...</translation>
    </message>
    <message>
        <source>控制器连接失败！</source>
        <translation>Controller connection failed!</translation>
    </message>
    <message>
        <source>正在编译......</source>
        <translation>Compiling...</translation>
    </message>
    <message>
        <source>编译成功！</source>
        <translation>Compile successfully!</translation>
    </message>
    <message>
        <source>编译失败！</source>
        <translation>Compile failed!</translation>
    </message>
    <message>
        <source>下载成功！</source>
        <translation>Download successfully!</translation>
    </message>
    <message>
        <source>点击控制器按键，运行程序</source>
        <translation>Press the controller button to run the program</translation>
    </message>
    <message>
        <source>下载失败！</source>
        <translation>Download failed!</translation>
    </message>
    <message>
        <source>请检查设备！</source>
        <translation>Please check the device!</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>(标准版)</source>
        <translation>(Standard)</translation>
    </message>
    <message>
        <source>(专业版)</source>
        <translation>(Pro)</translation>
    </message>
    <message>
        <source>行号:</source>
        <translation>Line number:</translation>
    </message>
    <message>
        <source>查找内容：</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>替换为：</source>
        <translation>Replaced by:</translation>
    </message>
    <message>
        <source>全字匹配</source>
        <translation>Match whole word only</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Case sensitive</translation>
    </message>
    <message>
        <source>查找下一个</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>全部替换</source>
        <translation>replace all</translation>
    </message>
    <message>
        <source>向上</source>
        <translation>up</translation>
    </message>
    <message>
        <source>向下</source>
        <translation>down</translation>
    </message>
    <message>
        <source>字母/数字/英文符号</source>
        <translation>Letters / numbers / English symbols</translation>
    </message>
    <message>
        <source>小于6位的正整数</source>
        <translation>A positive integer less than 6 digits.</translation>
    </message>
    <message>
        <source>无效数据</source>
        <translation>Invalid data</translation>
    </message>
    <message>
        <source>无效数值</source>
        <translation>invalid number</translation>
    </message>
    <message>
        <source>6位正整数</source>
        <translation>6 digits positive integer</translation>
    </message>
    <message>
        <source>6位整数</source>
        <translation>6 digit integers</translation>
    </message>
    <message>
        <source>支持两位小数</source>
        <translation>Supports two decimal places</translation>
    </message>
    <message>
        <source>ID不能相同</source>
        <translation>ID cannot be the same</translation>
    </message>
    <message>
        <source>大心</source>
        <translation>Big heart</translation>
    </message>
    <message>
        <source>小心</source>
        <translation>Tiny heart</translation>
    </message>
    <message>
        <source>红外</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>触碰</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>环境光</source>
        <translation>Ambient</translation>
    </message>
    <message>
        <source>环境光2</source>
        <translation>light</translation>
    </message>
    <message>
        <source>声音传感器</source>
        <translation>Sound </translation>
    </message>
    <message>
        <source>声音传感器2</source>
        <translation>Sensor </translation>
    </message>
    <message>
        <source>火焰传感器</source>
        <translation>Flame</translation>
    </message>
    <message>
        <source>火焰传感器2</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>磁敏传感器</source>
        <translation>Magnetic</translation>
    </message>
    <message>
        <source>磁敏传感器2</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>温度传感器</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>温度传感器2</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>温湿度传感器</source>
        <translation>Temperature and</translation>
    </message>
    <message>
        <source>温湿度传感器2</source>
        <translation>Humidity Sensor</translation>
    </message>
    <message>
        <source>超声传感器</source>
        <translation>Ultrasonic</translation>
    </message>
    <message>
        <source>超声传感器2</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>New version detected</translation>
    </message>
    <message>
        <source>此版本不再提示</source>
        <translation>Don’t prompt this version any more</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>新版本检测</source>
        <translation>New Version Detection</translation>
    </message>
    <message>
        <source>正在检测新版本...</source>
        <translation>Detecting new version…</translation>
    </message>
    <message>
        <source>数据格式错误</source>
        <translation>data in wrong format</translation>
    </message>
    <message>
        <source>版本号检测错误</source>
        <translation>Version number detection error</translation>
    </message>
    <message>
        <source>已经是最新版本，不需要更新</source>
        <translation>Latest version already, no update needed.</translation>
    </message>
    <message>
        <source>下载安装包失败</source>
        <translation>Failed to download installation package</translation>
    </message>
    <message>
        <source>靠近机器人,自动连接蓝牙</source>
        <translation>Get close to robot, bluetooth will connect automatically</translation>
    </message>
    <message>
        <source>手动连接</source>
        <translation>Manual connection</translation>
    </message>
    <message>
        <source>连接蓝牙</source>
        <translation>Bluetooth connection</translation>
    </message>
    <message>
        <source>自动连接</source>
        <translation>Automatic connection</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>模块正在运行,停止后再编辑</source>
        <translation>The module is running, stop and edit</translation>
    </message>
    <message>
        <source>我的项目</source>
        <translation>My project</translation>
    </message>
    <message>
        <source>超出量程</source>
        <translation>Out of range</translation>
    </message>
    <message>
        <source>新建动作</source>
        <translation>New action</translation>
    </message>
    <message>
        <source>动作列表</source>
        <translation>Action list</translation>
    </message>
    <message>
        <source>舵机</source>
        <translation>serve</translation>
    </message>
    <message>
        <source>已存在</source>
        <translation>already exists</translation>
    </message>
    <message>
        <source>删除舵机</source>
        <translation>delete serve</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>insert</translation>
    </message>
    <message>
        <source>该文件为高版本,请升级软件</source>
        <translation>This file is a higher version, please upgrade the software</translation>
    </message>
    <message>
        <source>动作文件损坏,无法加载</source>
        <translation>The action file is corrupt and cannot be loaded</translation>
    </message>
    <message>
        <source>动作</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>该模块不支持下载模式</source>
        <translation>This block does not support download mode</translation>
    </message>
    <message>
        <source>舵机使能设置</source>
        <translation>Serve enable setting</translation>
    </message>
    <message>
        <source>头部</source>
        <translation>Head</translation>
    </message>
    <message>
        <source>机器人右臂</source>
        <translation>Robot&apos;s right arm</translation>
    </message>
    <message>
        <source>机器人左臂</source>
        <translation>Robot&apos;s left arm</translation>
    </message>
    <message>
        <source>机器人右腿</source>
        <translation>Robot&apos;s right leg</translation>
    </message>
    <message>
        <source>机器人左腿</source>
        <translation>Robot&apos;s left leg</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>动作页组</source>
        <translation>Action pages</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>退出页</source>
        <translation>Exit page</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除-u</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>动作步骤</source>
        <translation>Action steps</translation>
    </message>
    <message>
        <source>执行时间</source>
        <translation>Execution time</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>Waiting time</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move down</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>软件重启失败,请手动启动</source>
        <translation>Restarting the software failed, please start it by hand</translation>
    </message>
</context>
<context>
    <name>BlockMenus</name>
    <message>
        <source>拷贝模块失败</source>
        <translation>Copying the blocks failed</translation>
    </message>
    <message>
        <source>拷贝模块失败,版本不兼容</source>
        <translation>Copying the blocks failed: incompatible version</translation>
    </message>
    <message>
        <source>拷贝模块失败,设备不支持</source>
        <translation>Copying the blocks failed: not supported by this controller</translation>
    </message>
</context>
<context>
    <name>BlockPalette</name>
    <message>
        <source>制作新积木</source>
        <translation>Make a Block</translation>
    </message>
    <message>
        <source>新建变量</source>
        <translation>New Variable</translation>
    </message>
    <message>
        <source>新建函数</source>
        <translation>New Function</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>最多只能创建%1个并行任务</source>
        <translation>At most %1 parallel tasks can be created</translation>
    </message>
</context>
<context>
    <name>ControllerSelector</name>
    <message>
        <source>选择控制器</source>
        <translation>Select Controller</translation>
    </message>
    <message>
        <source>切换控制器后，需要重启软件</source>
        <translation>After switching the controller, the software must be restarted</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>打开文件失败</source>
        <translation>Failed to open the file</translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation>Failed to save the file</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>请打开蓝牙</source>
        <translation>Please turn on Bluetooth</translation>
    </message>
    <message>
        <source>已切换到文件的控制器: %1</source>
        <translation>The studio now works for the file's controller: %1</translation>
    </message>
    <message>
        <source>控制器正在运行用户程序,请先复位控制器</source>
        <translation>The controller is running a user program; please reset the controller first</translation>
    </message>
    <message>
        <source>或关机状态</source>
        <translation> or it is switched off</translation>
    </message>
    <message>
        <source>参数引用异常,请重新编辑或删除异常模块</source>
        <translation>A parameter is used outside its function; edit or delete the marked block</translation>
    </message>
    <message>
        <source>循环中断模块 引用异常,请重新编辑或删除异常模块</source>
        <translation>A loop break block is outside a loop; edit or delete the marked block</translation>
    </message>
    <message>
        <source>控制器处于升级状态,需要进行固件升级</source>
        <translation>The controller is in upgrade mode; its firmware must be upgraded</translation>
    </message>
    <message>
        <source>TCP连接</source>
        <translation>TCP Link</translation>
    </message>
    <message>
        <source>控制器IP地址:</source>
        <translation>Controller IP address:</translation>
    </message>
</context>
<context>
    <name>MakeVariable</name>
    <message>
        <source>变量名:</source>
        <translation>Variable name:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>变量重命名</source>
        <translation>Rename Variable</translation>
    </message>
</context>
<context>
    <name>PortOpenDailog</name>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>打开串口失败</source>
        <translation>Failed to open the serial port</translation>
    </message>
    <message>
        <source>选择串口</source>
        <translation>Select Serial Port</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请插入设备</source>
        <translation>Please plug in the device</translation>
    </message>
</context>
<context>
    <name>ProceducePrimis</name>
    <message>
        <source>过程调用层数过多，脚本已停止</source>
        <translation>Too many nested function calls; the script has stopped</translation>
    </message>
</context>
<context>
    <name>ProcedureSpecEditor</name>
    <message>
        <source>编辑函数</source>
        <translation>Edit Function</translation>
    </message>
    <message>
        <source>添加一个数字参数</source>
        <translation>Add a number parameter</translation>
    </message>
    <message>
        <source>添加一个布尔参数</source>
        <translation>Add a boolean parameter</translation>
    </message>
    <message>
        <source>添加文本标签</source>
        <translation>Add a text label</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>函数名不能为空</source>
        <translation>The function name must not be empty</translation>
    </message>
    <message>
        <source>文本不能为空</source>
        <translation>The text must not be empty</translation>
    </message>
    <message>
        <source>不能包含空白字符</source>
        <translation>Must not contain blanks</translation>
    </message>
    <message>
        <source>函数名只能包含字母，数字，下划线</source>
        <translation>The function name may only contain letters, digits and underscores</translation>
    </message>
    <message>
        <source>函数名首字母不能是数字</source>
        <translation>The function name must not start with a digit</translation>
    </message>
    <message>
        <source>函数名以存在,不能重复定义</source>
        <translation>A function of this name already exists</translation>
    </message>
    <message>
        <source>参数名不能为空</source>
        <translation>The parameter name must not be empty</translation>
    </message>
    <message>
        <source>参数名只能包含字母，数字，下划线</source>
        <translation>The parameter name may only contain letters, digits and underscores</translation>
    </message>
    <message>
        <source>参数名首字母不能是数字</source>
        <translation>The parameter name must not start with a digit</translation>
    </message>
</context>
<context>
    <name>ProjectIO</name>
    <message>
        <source>该文件中的积木串过长(超过%1块),无法打开</source>
        <translation>A script in this file is more than %1 blocks long; the file cannot be opened</translation>
    </message>
    <message>
        <source>该文件中的积木过多(超过%1块),无法打开</source>
        <translation>This file holds more than %1 blocks; it cannot be opened</translation>
    </message>
    <message>
        <source>该文件中的注释过多(超过%1个),无法打开</source>
        <translation>This file holds more than %1 comments; it cannot be opened</translation>
    </message>
    <message>
        <source>程序太大,保存后无法再打开,文件没有保存</source>
        <translation>The program is too large: once saved it could not be opened again. The file was not saved</translation>
    </message>
    <message>
        <source>该文件使用图标积木,当前积木样式无法打开</source>
        <translation>This file uses icon blocks, which the current block style cannot open</translation>
    </message>
    <message>
        <source>打开文件失败</source>
        <translation>Failed to open the file</translation>
    </message>
    <message>
        <source>加载文件失败</source>
        <translation>Failed to load the file</translation>
    </message>
    <message>
        <source>该版本软件不支持新版本文件,请升级软件</source>
        <translation>This version of the software cannot read files of a newer version; please upgrade the software</translation>
    </message>
    <message>
        <source>该文件不是标准版</source>
        <translation>This file is not of the standard edition</translation>
    </message>
    <message>
        <source>软件控制器类型与文件的不一致,请切换软件当前控制器类型</source>
        <translation>The file is for another controller type; please switch the software&apos;s controller type</translation>
    </message>
</context>
<context>
    <name>ScriptsPane</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>FeatureNotice</name>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>该功能暂不可用</source>
        <translation>This feature is not available yet</translation>
    </message>
</context>
<context>
    <name>SubtaskMgr</name>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>该事件最多只能创建%1个</source>
        <translation>At most %1 of this event can be created</translation>
    </message>
</context>
<context>
    <name>ToolsDialog</name>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>模块图片生成</source>
        <translation>Generate block pictures</translation>
    </message>
    <message>
        <source>电池设置</source>
        <translation>Battery settings</translation>
    </message>
    <message>
        <source>舞蹈文件</source>
        <translation>Dance file</translation>
    </message>
    <message>
        <source>下载文件</source>
        <translation>Download file</translation>
    </message>
    <message>
        <source>图片格式转化</source>
        <translation>Picture format conversion</translation>
    </message>
    <message>
        <source>转化图片格式到</source>
        <translation>Convert pictures to</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>SVG格式转换</source>
        <translation>SVG conversion</translation>
    </message>
    <message>
        <source>固件打包</source>
        <translation>Firmware packing</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>HID 设置舵机ID</source>
        <translation>HID: set servo ID</translation>
    </message>
    <message>
        <source>原ID：</source>
        <translation>Old ID:</translation>
    </message>
    <message>
        <source>新ID</source>
        <translation>New ID</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>文件版本回退(3-&gt;2)</source>
        <translation>File version rollback (3-&gt;2)</translation>
    </message>
    <message>
        <source>语言翻译版本</source>
        <translation>Translation version</translation>
    </message>
    <message>
        <source>选择图片保存路径</source>
        <translation>Choose where to save the pictures</translation>
    </message>
    <message>
        <source>舞蹈文件不存在</source>
        <translation>The dance file does not exist</translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation>Failed to connect to the controller</translation>
    </message>
    <message>
        <source>舞蹈文件下载完成</source>
        <translation>Dance file downloaded</translation>
    </message>
    <message>
        <source>舞蹈文件下载失败,正在重新连接</source>
        <translation>Downloading the dance file failed, reconnecting</translation>
    </message>
    <message>
        <source>固件下载完成</source>
        <translation>Firmware downloaded</translation>
    </message>
    <message>
        <source>项目文件版本回退完成</source>
        <translation>Project file version rolled back</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation>Failed to save the file</translation>
    </message>
</context>
<context>
    <name>Variables</name>
    <message>
        <source>变量名不能为空</source>
        <translation>The variable name must not be empty</translation>
    </message>
    <message>
        <source>不能包含空白字符</source>
        <translation>Must not contain blanks</translation>
    </message>
    <message>
        <source>变量名已存在,请重新输入</source>
        <translation>This variable name already exists, please enter another</translation>
    </message>
</context>
<context>
    <name>ZWToolBar</name>
    <message>
        <source>调试器</source>
        <translation>Debugger</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>AI视觉模组</source>
        <translation>AI vision module </translation>
    </message>
    <message>
        <source>升级</source>
        <translation>upgrade</translation>
    </message>
    <message>
        <source>控制器固件有新的版本，请更新</source>
        <translation>New controller firmware is available, please update</translation>
    </message>
    <message>
        <source>选择控制器</source>
        <translation>Select Controller</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>已经切换控制器,是否重启软件?</source>
        <translation>The controller has been switched. Restart the software now?</translation>
    </message>
</context>
<context>
    <name>buildDialog</name>
    <message>
        <source>错误列在代码下方的输出窗口中。</source>
        <translation>The errors are listed in the output pane below the code.</translation>
    </message>
    <message>
        <source>没有权限打开串口 %1。</source>
        <translation>You may not open the serial port %1.</translation>
    </message>
    <message>
        <source>请把您的用户加入 dialout 组（sudo usermod -aG dialout $USER），然后注销并重新登录。</source>
        <translation>Add your user to the dialout group (sudo usermod -aG dialout $USER), then log out and back in.</translation>
    </message>
    <message>
        <source>程序名只能由最多6个英文字母和数字组成</source>
        <translation>The program name may hold at most 6 letters (A-Z, a-z) and digits</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>开始升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>选择固件</source>
        <translation>Select firmware</translation>
    </message>
    <message>
        <source>该版本不再提示</source>
        <translation>Do not remind me of this version again</translation>
    </message>
    <message>
        <source>未检测到控制器.请确保控制器已通过USB线连接至电脑,并且控制器灯处于白色常亮状态.</source>
        <translation>No controller found. Make sure the controller is connected to the computer with a USB cable and its light is steady white.</translation>
    </message>
    <message>
        <source>开始下载....</source>
        <translation>Downloading....</translation>
    </message>
    <message>
        <source>未检测到控制器.请确保控制器已通过USB线连接至电脑</source>
        <translation>No controller found. Make sure the controller is connected to the computer with a USB cable</translation>
    </message>
    <message>
        <source>,并且控制器灯处于白色常亮状态.</source>
        <translation> and its light is steady white.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>请插入设备</source>
        <translation>Please plug in the device</translation>
    </message>
    <message>
        <source>打开串口失败</source>
        <translation>Failed to open the serial port</translation>
    </message>
    <message>
        <source>未检测到控制器类型,请升级控制器！</source>
        <translation>The controller type was not recognised, please upgrade the controller!</translation>
    </message>
    <message>
        <source>或者停止用户程序</source>
        <translation>or stop the user program</translation>
    </message>
    <message>
        <source>请升级固件</source>
        <translation>Please upgrade the firmware</translation>
    </message>
    <message>
        <source>控制器类型错误,请选择正确的控制器</source>
        <translation>Wrong controller type, please choose the right controller</translation>
    </message>
    <message>
        <source>DX 405 控制器,不支持程序下载和固件升级功能.</source>
        <translation>The DX 405 controller does not support program download or firmware upgrade.</translation>
    </message>
    <message>
        <source>控制器类型不一致,请切换控制器至：</source>
        <translation>The controller type does not match, please switch the controller to: </translation>
    </message>
    <message>
        <source>有新固件需要更新</source>
        <translation>New firmware needs to be installed</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>下载成功！</source>
        <translation>Download succeeded!</translation>
    </message>
    <message>
        <source>点击控制器按键，运行程序</source>
        <translation>Press the controller&apos;s key to run the program</translation>
    </message>
    <message>
        <source>当前固件 </source>
        <translation>Current firmware </translation>
    </message>
    <message>
        <source>已是最新版本无需升级</source>
        <translation>is the latest version, no upgrade needed</translation>
    </message>
    <message>
        <source>固件格式错误或已损坏</source>
        <translation>The firmware file is invalid or damaged</translation>
    </message>
    <message>
        <source>未找到固件文件</source>
        <translation>No firmware file found</translation>
    </message>
    <message>
        <source>请点击“选择固件”选择固件文件</source>
        <translation>Click “Select firmware” to choose a firmware file</translation>
    </message>
    <message>
        <source>当前版本：</source>
        <translation>Current version: </translation>
    </message>
    <message>
        <source>新版本：</source>
        <translation>New version: </translation>
    </message>
    <message>
        <source>开始下载固件....</source>
        <translation>Downloading the firmware....</translation>
    </message>
    <message>
        <source>下载失败！</source>
        <translation>Download failed!</translation>
    </message>
    <message>
        <source>固件升级成功！正在尝试更新声音...</source>
        <translation>Firmware upgraded! Trying to update the sounds...</translation>
    </message>
    <message>
        <source>固件升级成功！</source>
        <translation>Firmware upgraded!</translation>
    </message>
    <message>
        <source>正在更新声音...</source>
        <translation>Updating the sounds...</translation>
    </message>
    <message>
        <source>请勿拔出USB，请勿关闭当前窗口</source>
        <translation>Do not unplug the USB cable or close this window</translation>
    </message>
    <message>
        <source>升级完成！</source>
        <translation>Upgrade complete!</translation>
    </message>
    <message>
        <source>更新声音完成！</source>
        <translation>Sounds updated!</translation>
    </message>
    <message>
        <source>更新声音失败！</source>
        <translation>Updating the sounds failed!</translation>
    </message>
</context>
<context>
    <name>BluetoothDialog</name>
    <message>
        <source>控制器类型与文件的不一致,请切换软件当前控制器类型</source>
        <translation>The controller is of another type than the file; please switch the software&apos;s controller type</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>颜色选择</source>
        <translation>Choose a colour</translation>
    </message>
</context>
<context>
    <name>LedEmotionPicker</name>
    <message>
        <source>表情选择</source>
        <translation>Choose an emoticon</translation>
    </message>
</context>
<context>
    <name>LedMatrixEditor</name>
    <message>
        <source>情感屏编辑</source>
        <translation>LED matrix editor</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LedSymbolPicker</name>
    <message>
        <source>符号选择</source>
        <translation>Choose a symbol</translation>
    </message>
</context>
<context>
    <name>MotionImage</name>
    <message>
        <source>动作镜像最多容纳128页,以下动作页(或其步骤)未写入:
%1</source>
        <translation>The motion image holds at most 128 pages; these pages (or their steps) were left out:
%1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>MotionToolBar</name>
    <message>
        <source>连接</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Unlink</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>积木</source>
        <translation>Blocks</translation>
    </message>
</context>
<context>
    <name>HumanEditor</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ServeEdit</name>
    <message>
        <source>舵机故障</source>
        <translation>Servo fault</translation>
    </message>
</context>
<context>
    <name>ServeGroupWidget</name>
    <message>
        <source>锁定</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>舵机
ID</source>
        <translation>Servo
ID</translation>
    </message>
    <message>
        <source>3D机器人
角度</source>
        <translation>3D robot
angle</translation>
    </message>
    <message>
        <source>实际机器人
角度</source>
        <translation>Real robot
angle</translation>
    </message>
</context>
<context>
    <name>editActionWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>动作页组</source>
        <translation>Action pages</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>退出页</source>
        <translation>Exit page</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>动作步骤</source>
        <translation>Action steps</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>执行时间</source>
        <translation>Move time</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>Wait time</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>舵机命令</source>
        <translation>Servo commands</translation>
    </message>
    <message>
        <source>解决故障</source>
        <translation>Fix faults</translation>
    </message>
    <message>
        <source>左右交换</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>动作步骤页参数</source>
        <translation>Page parameters</translation>
    </message>
    <message>
        <source>重复次数 ：</source>
        <translation>Repeat:</translation>
    </message>
    <message>
        <source>执行速率：</source>
        <translation>Rate:</translation>
    </message>
    <message>
        <source>机器人姿态</source>
        <translation>Robot pose</translation>
    </message>
    <message>
        <source>打开扭矩</source>
        <translation>Torque on</translation>
    </message>
    <message>
        <source>关闭扭矩</source>
        <translation>Torque off</translation>
    </message>
    <message>
        <source>设置最小值</source>
        <translation>Set minimum</translation>
    </message>
    <message>
        <source>设置0</source>
        <translation>Set to 0</translation>
    </message>
    <message>
        <source>设置最大值</source>
        <translation>Set maximum</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>归零</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Max</translation>
    </message>
</context>
<context>
    <name>editactionstoolbar</name>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>切换到流程图</source>
        <translation>Switch to flow chart</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>AstTranslator</name>
    <message>
        <source>无法写入文件 %1: %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>Cannot create the folder</translation>
    </message>
    <message>
        <source>无法删除文件 %1</source>
        <translation>Cannot delete the file %1</translation>
    </message>
    <message>
        <source>Python 解释器不可用</source>
        <translation>The Python interpreter is not available</translation>
    </message>
    <message>
        <source>转换没有生成文件 %1</source>
        <translation>The translation did not write the file %1</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>运动</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>声光</source>
        <translation>Sound and light</translation>
    </message>
    <message>
        <source>传感器</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>数学</source>
        <translation>Math</translation>
    </message>
    <message>
        <source>巡线</source>
        <translation>Line following</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
</context>
<context>
    <name>codeedittoolbar</name>
    <message>
        <source>输出窗口</source>
        <translation>Output window</translation>
    </message>
</context>
<context>
    <name>gotoDialog</name>
    <message>
        <source>跳转</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>行号:</source>
        <translation>Line:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>pythonToC</name>
    <message>
        <source>无法写入文件 %1: %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>无法启动 Python 解释器 %1</source>
        <translation>Cannot start the Python interpreter %1</translation>
    </message>
</context>
<context>
    <name>setting::AboutPanel</name>
    <message>
        <source>已经是最新版本</source>
        <translation>Already the latest version</translation>
    </message>
    <message>
        <source>请使用蓝牙连接机器人</source>
        <translation>Please use Bluetooth to connect the robot</translation>
    </message>
</context>
<context>
    <name>codeEditView</name>
    <message>
        <source>不是文本文件: 其中含有 NUL 字节</source>
        <translation>Not a text file: it holds NUL bytes</translation>
    </message>
</context>
<context>
    <name>TranslatorBase</name>
    <message>
        <source>程序太长,无法转换 (最多 %1 KB)</source>
        <translation>The program is too long to translate (at most %1 KB)</translation>
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>文件太大</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>Not a regular file</translation>
    </message>
</context>
</TS>
